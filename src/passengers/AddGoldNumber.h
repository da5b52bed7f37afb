#pragma once

#include "engine/Component.h"
#include "engine/Decimal.h"
#include "engine/Json.h"

#include <string>

namespace engine {
class TextMesh3D;
}

// A floating income number ("+125") over the spot where gold was earned. The text mesh faces the
// camera by itself.
class AddGoldNumber : public engine::Component {
public:
    // Prefab field "m_CountText": object path of the 3D text ("" = this object).
    void Configure(const engine::Json& fields);

    // Shows "+{count}".
    void SetCount(const engine::Decimal& count);
    const std::string& Text();

    void Awake() override;

private:
    // The template may be instantiated inactive: the text is looked up when first needed.
    engine::TextMesh3D& FindText();

    engine::TextMesh3D* m_CountText = nullptr;
    std::string m_CountTextPath;
};
