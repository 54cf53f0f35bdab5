#include "app/home/DownWidget.h"
#include "app/home/HeadWidget.h"
#include "app/home/HomeBuildings.h"
#include "app/home/MainUI.h"

namespace {

const RegisterTypes<CatCtr, DownWidget, EndlessCtr, FishCtrl, HeadWidget, HomeTab, InbornCtrl, MainUI, TreeCtr, UIAnimCtrl, WarOrderCtr> kTypes;

}  // namespace
