/*
 * Lists the widget types in one namespace-scope constant, so that constructing it registers them
 * with no call from elsewhere.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

const RegisterTypes<Button, Canvas, Clip, Column, Grid, Group, Image, Mask, Row, ScrollBar, ScrollView, Text, TextInput,
                    Toggle, ToggleGroup, Unarranged, WorldCanvas>
    kTypes;
