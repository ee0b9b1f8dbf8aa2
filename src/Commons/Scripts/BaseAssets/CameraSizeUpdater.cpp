/*
 * Sets the camera's orthographic size from a base size in pixels and the screen's height over
 * width. This happens once on creation and, if the flags allow it, again in later frames, where
 * the last applied aspect keeps an unchanged screen from costing more than a comparison.
 */
#include "Commons/Scripts/BaseAssets/CameraSizeUpdater.h"

#include "Commons/Scripts/BaseAssets/BaseExtention.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

#include <cmath>

void CameraSizeUpdater::Load(Fields& fields) {
    fields.Optional("_baseType", _baseType);
    fields.Optional("_baseWidth", _baseWidth);
    fields.Optional("_baseHeight", _baseHeight);
    fields.Optional("_pixelPerUnit", _pixelPerUnit);
    fields.Optional("_isAlwaysUpdate", _isAlwaysUpdate);
    fields.Optional("_isTabletSettings", _isTabletSettings);
    fields.Optional("_baseTypeTablet", _baseTypeTablet);
    fields.Optional("_baseWidthTablet", _baseWidthTablet);
    fields.Optional("_baseHeightTablet", _baseHeightTablet);
    fields.Optional("_pixelPerUnitTablet", _pixelPerUnitTablet);
    fields.Optional("_isAlwaysUpdateTablet", _isAlwaysUpdateTablet);
    fields.Optional("_camera", _camera);
}

void CameraSizeUpdater::OnUpdate() {
    // On a screen that IsTabletB accepts, both flags must be set.
    if (_isAlwaysUpdate && (_isAlwaysUpdateTablet || !BaseExtention::IsTabletB()))
        UpdateOrthographicSize();
}

void CameraSizeUpdater::UpdateOrthographicSize() {
    const float aspect = Screen::Get().Size().y / Screen::Get().Size().x;
    // The aspect starts at 0, so the first call gets past this. Later changes to the base values
    // alone do not: they wait for a new aspect.
    if (std::abs(aspect - _currentAspect) < 1e-6F * std::max(aspect, _currentAspect))
        return;
    _currentAspect = aspect;
    if (!_camera)
        _camera = Object().Get<Camera>();

    const bool tablet = _isTabletSettings && BaseExtention::IsTabletB();
    const BaseType type = tablet ? _baseTypeTablet : _baseType;
    const float height = tablet ? _baseHeightTablet : _baseHeight;
    const float baseAspect = height / (tablet ? _baseWidthTablet : _baseWidth);
    // With the default base of 1280 by 1920 the half height is 9.6 and the base aspect 1.5. A
    // screen of aspect 2 is narrower, so Both keeps the width: 9.6 * 2 / 1.5 = 12.8, whose half
    // width is still 6.4.
    const bool keepsWidth = type == BaseType::Width || (type == BaseType::Both && aspect >= baseAspect);
    const float halfHeight = height / (tablet ? _pixelPerUnitTablet : _pixelPerUnit) / 2;
    _camera->orthographicSize = keepsWidth ? halfHeight * aspect / baseAspect : halfHeight;
}
