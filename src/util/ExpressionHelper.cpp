/*
 * Wraps a muParser parser whose variables live in the expression's own map, so a value stored by
 * Set is what the next Evaluate reads.
 */
#include "util/ExpressionHelper.h"

#include <muParser.h>

#include <stdexcept>

#include "engine/core/Log.h"

Expression::Expression(const std::string& text) : mParser(std::make_unique<mu::Parser>()) {
  // The parser keeps the returned address. Adding names to a std::map does not move its existing
  // entries, so earlier addresses stay valid.
  const auto addressOf = [](const char* name, void* self) { return &static_cast<Expression*>(self)->mVariables[name]; };
  mParser->SetVarFactory(addressOf, this);
  try {
    mParser->SetExpr(text);
    mParser->Eval();  // The parser reads its text only when first asked for a value.
  } catch (const mu::ParserError& error) {
    throw std::invalid_argument(error.GetMsg());
  }
}

Expression::~Expression() = default;

double Expression::Evaluate() const { return mParser->Eval(); }

std::unique_ptr<Expression> ExpressionHelper::TryEvaluate(const std::string& expressionStr) {
  try {
    return std::make_unique<Expression>(expressionStr);
  } catch (const std::invalid_argument& error) {
    Log::Error(expressionStr);
    Log::Error(error.what());
    return nullptr;
  }
}
