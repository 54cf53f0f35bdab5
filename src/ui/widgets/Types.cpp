/*
 * Registers the widget components through one constant at static initialisation.
 */
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/IDragableScrollViewItem.h"
#include "ui/widgets/JoystickController.h"
#include "ui/widgets/ProgressBarComponent.h"
#include "ui/widgets/RadarChart.h"
#include "ui/widgets/ReuseScrollListCtrl.h"
#include "ui/widgets/SafeAreaFitter.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/widgets/UIFadeInFadeOut.h"

namespace {

// `TemplateScrollList` isn't listed: it leaves part of `IReuseScrollList` abstract, so only
// classes derived from it can be created.
const RegisterTypes<ButtonLongPress, DirectionArrow, IDragableScrollViewItem, JoystickController, NumberComponent,
                    ProgressBarComponent, RadarChart, RadarChartCtrl, ReuseScrollListCtrl, SafeAreaFitter,
                    TranslationTextComponent, UIFadeInFadeOut, VirticalText>
    kTypes;

}  // namespace
