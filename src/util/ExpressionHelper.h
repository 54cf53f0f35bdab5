#pragma once

#include <map>
#include <memory>
#include <string>

namespace mu {
class Parser;
}

/// A parsed arithmetic expression.
class Expression {
 public:
  /// Throws `std::invalid_argument` for a text that is no expression.
  explicit Expression(const std::string& text);
  ~Expression();

  /// Gives a value to a name in the expression. Names start at 0.
  void Set(const std::string& name, double value) { mVariables[name] = value; }
  double Evaluate() const;

 private:
  std::unique_ptr<mu::Parser> mParser;
  std::map<std::string, double> mVariables;
};

namespace ExpressionHelper {

/// The expression, ready to be evaluated; null, after logging the text and the reason, when it does not parse.
std::unique_ptr<Expression> TryEvaluate(const std::string& expressionStr);

}  // namespace ExpressionHelper
