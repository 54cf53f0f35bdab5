/*
 * Registers the home screen's component types through one constant built at static initialisation;
 * no function has to be called for it.
 */
#include "app/home/CourtyardGuideCtrl.h"
#include "app/home/DownWidget.h"
#include "app/home/HeadWidget.h"
#include "app/home/HomeBuildings.h"
#include "app/home/MainUI.h"

namespace {

const RegisterTypes<CatCtr, CourtyardGuideCtrl, DownWidget, EndlessCtr, FishCtrl, HeadWidget, HomeTab, InbornCtrl,
                    MainUI, TreeCtr, UIAnimCtrl, WarOrderCtr>
    kTypes;

}  // namespace
