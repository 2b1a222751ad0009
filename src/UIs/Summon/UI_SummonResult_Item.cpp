#include "UIs/Summon/UI_SummonResult_Item.h"

#include "Managers/Base/ResourceManager.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Manager.h"
#include "UIs/Summon/GradePulse.h"

#include "engine/Core/Transform.h"
#include "engine/Tweens/Ease.h"
#include "engine/Tweens/TweenSequence.h"
#include "engine/Tweens/Tweens.h"
#include "engine/UI/Image.h"

void UI_SummonResult_Item::Init() {
    Bind<Engine::Image, Images>();
    // Bound while shown; only a high grade shows it.
    if (auto* glow = Get<Engine::Image>(Images::Glow)) glow->Owner()->SetActive(false);
}

void UI_SummonResult_Item::ShowNow(GradeType grade, std::string_view picture) {
    EnsureInit();
    if (auto* image = Get<Engine::Image>(Images::GradeImage))
        image->SetSprite(Manager::Resource().LoadSprite(EnumName(grade)));
    if (auto* image = Get<Engine::Image>(Images::EquipmentImage))
        image->SetSprite(Manager::Resource().LoadSprite(picture));
    if (auto* glow = Get<Engine::Image>(Images::Glow)) {
        glow->Owner()->GetOrAddComponent<GradePulse>()->SetGrade(grade);
        glow->Owner()->SetActive(GradePulse::StandsOut(grade));
    }
    Engine::Transform* t = GetTransform();
    Engine::Tweens::KillTarget(t);
    t->SetLocalScale({1, 1, 1});
    Owner()->SetActive(true);
}

void UI_SummonResult_Item::PopIn(GradeType grade, std::string_view picture) {
    ShowNow(grade, picture);
    Engine::Transform* t = GetTransform();
    t->SetLocalScale({0, 0, 1});
    auto seq = std::make_unique<Engine::TweenSequence>();
    auto grow = Engine::TweenSequence::MakeScale(t, {1.5f, 1.5f, 1}, GrowSeconds);
    grow->SetEase(Engine::Ease::InQuart);
    auto settle = Engine::TweenSequence::MakeScale(t, {1, 1, 1}, SettleSeconds);
    settle->SetEase(Engine::Ease::OutQuart);
    seq->Append(std::move(grow));
    seq->Append(std::move(settle));
    seq->SetTarget(t);
    Engine::TweenSequence::Play(std::move(seq));
}

bool UI_SummonResult_Item::Glows() const {
    const auto* glow = Get<Engine::Image>(Images::Glow);
    return glow != nullptr && glow->Owner()->ActiveInHierarchy();
}

void UI_SummonResult_Item::Hide() {
    Engine::Tweens::KillTarget(GetTransform());
    // A pop-in stopped halfway leaves the scale anywhere from 0 to 1.5, so it is put back to 1.
    GetTransform()->SetLocalScale({1, 1, 1});
    Owner()->SetActive(false);
}
