/*
 * Keeps a chosen index into a list of options and builds a popup from a template each time it
 * opens. Show copies the template, FillList turns its one item into a row per option, and the
 * rows' toggles lead back through Choose to SetValue and Hide. The index is clamped whenever it is
 * set, so it is valid for the options or 0 when there are none, and RefreshShownValue relies on
 * that. The open list and its blocker live under the canvas root, so Hide has to remove both
 * explicitly.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <optional>

#include "engine/core/gameobject.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/util/log.h"

namespace eng {
namespace {

// Names from below `from` down to `to`, split by '/'; nullopt when `to` is not below `from`.
std::optional<std::string> PathBelow(const Transform& from, const Transform& to) {
    if (!to.IsChildOf(from)) return std::nullopt;
    std::string path;
    // Climbs from `to` and puts each name in front, giving "Row/Label" for a label inside Row. The
    // path is empty when both are the same object.
    for (const Transform* t = &to; t != &from; t = t->parent()) path = path.empty() ? t->name() : t->name() + "/" + path;
    return path;
}

// Without a path the first Text found in the item serves as its label. With a path that leads
// nowhere there is no label, and FillList leaves that item's text alone.
Text* LabelOf(GameObject& item, const std::optional<std::string>& path) {
    if (!path) return item.GetComponentInChildren<Text>(true);
    Transform* t = path->empty() ? &item.transform() : item.transform().Find(*path);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

// Links each item to its neighbours only. The first has nothing above and the last nothing below,
// so moving does not wrap around or leave the list.
void Chain(std::vector<Toggle*>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        Navigation n;
        n.mode = NavigationMode::Explicit;
        n.selectOnUp = i > 0 ? items[i - 1] : nullptr;
        n.selectOnDown = i + 1 < items.size() ? items[i + 1] : nullptr;
        items[i]->SetNavigation(n);
    }
}

}  // namespace

// The open list and blocker are left out on purpose: they belong to the original, and a copy that
// shared them would destroy them in its own Hide. A copy starts closed.
Dropdown::Dropdown(const Dropdown& o)
    : Selectable(o),
      onValueChanged(o.onValueChanged),
      options_(o.options_),
      value_(o.value_),
      caption_(o.caption_),
      template_(o.template_),
      itemText_(o.itemText_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    Set(value_, false);
    // Set returns early when the index stays the same, yet the text at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The inner max keeps the upper bound at 0 for an empty list, where size - 1 would be -1 and
    // clamp's bounds would cross. With 3 options, 7 becomes 2.
    v = std::clamp(v, 0, std::max(0, int(options_.size()) - 1));
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    if (Text* t = caption_.get()) t->SetText(options_.empty() ? std::string_view() : std::string_view(options_[value_].text));
}

void Dropdown::SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
}

void Dropdown::SetTemplate(RectTransform* rt) {
    template_ = rt;
    if (rt) rt->gameObject().SetActive(false);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list hangs under the canvas root, not under the dropdown, and would otherwise stay open
    // without it.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || list_) return;
    RectTransform* tmpl = template_.get();
    if (!tmpl) {
        LogErrorf("Dropdown \"{}\" has no list template; it cannot open", name());
        return;
    }
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    RectTransform* canvasRoot = canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
    if (!canvasRoot) {
        LogErrorf("Dropdown \"{}\" is not on a canvas; it cannot open", name());
        return;
    }
    // Copied beside the template first, so that the heights FillList measures come from the same
    // parent as the template's own.
    GameObject* list = Instantiate(tmpl->gameObject(), tmpl->parent(), false);
    list->SetName("Dropdown List");
    if (!FillList(*list)) {
        Destroy(list);
        return;
    }
    // Made before the list moves to the canvas root, so that the list comes after it and lies in
    // front.
    blocker_ = MakeBlocker(*canvasRoot);
    // Last on the canvas: drawn over everything else on it and hit first.
    static_cast<RectTransform&>(list->transform()).SetParent(canvasRoot, true);
    list->SetActive(true);
    list_ = list;
    for (Toggle* t : list->GetComponentsInChildren<Toggle>())
        if (t->isOn()) t->Select();
}

bool Dropdown::FillList(GameObject& list) {
    // The copied template is inactive at this point, so the search has to include inactive
    // objects.
    Toggle* pattern = list.GetComponentInChildren<Toggle>(true);
    RectTransform* itemRt = pattern ? RectOf(*pattern) : nullptr;
    auto* content = itemRt ? dynamic_cast<RectTransform*>(itemRt->parent()) : nullptr;
    if (!content) {
        LogErrorf("Dropdown \"{}\": the list template needs an item with a Toggle inside a RectTransform", name());
        return false;
    }
    Toggle* original = template_->gameObject().GetComponentInChildren<Toggle>(true);
    std::optional<std::string> labelPath;
    // itemText_ lies in the template, not in this copy, so it is turned into a path below the
    // template's Toggle that can be followed in each new item.
    if (itemText_ && original) labelPath = PathBelow(original->transform(), itemText_->transform());
    GameObject& item = pattern->gameObject();
    // The pattern stays in the list, hidden, as the source of the copies; each copy is activated
    // on its own.
    item.SetActive(false);
    float height = itemRt->rect().height, top = itemRt->anchoredPosition().y;
    // With the default template this is 28 - 20 = 8, so three options need 3 * 20 + 8 = 68.
    float padding = std::max(0.f, content->rect().height - height);
    std::vector<Toggle*> items;
    for (int i = 0; i < int(options_.size()); ++i) {
        GameObject* go = Instantiate(item, content, false);
        go->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        go->SetActive(true);
        if (Text* label = LabelOf(*go, labelPath)) label->SetText(options_[i].text);
        auto& rt = static_cast<RectTransform&>(go->transform());
        // Rows go downwards from the pattern's place: a top of -4 and height of 20 give -4, -24,
        // -44.
        rt.SetAnchoredPosition({rt.anchoredPosition().x, top - height * float(i)});
        Toggle* t = go->GetComponent<Toggle>();
        t->SetIsOnWithoutNotify(i == value_);
        // Added after the starting state is set, so filling the list chooses nothing. The new
        // state is ignored: clicking the chosen item turns it off, and that too has to close the
        // list.
        t->onValueChanged.AddListener([this, i](bool) { Choose(i); });
        items.push_back(t);
    }
    Chain(items);
    float contentHeight = height * float(options_.size()) + padding;
    // A short list shrinks the whole list instead of leaving an empty viewport.
    if (auto* viewport = dynamic_cast<RectTransform*>(content->parent()); viewport && viewport != content) {
        float spare = viewport->rect().height - contentHeight;
        auto& listRt = static_cast<RectTransform&>(list.transform());
        // A viewport of 150 with 68 of content has 82 to spare, so a list 150 high becomes 68.
        // Longer content leaves the height alone and scrolls.
        if (spare > 0) listRt.SetSizeWithCurrentAnchors(RectAxis::Vertical, listRt.rect().height - spare);
    }
    content->SetSizeWithCurrentAnchors(RectAxis::Vertical, contentHeight);
    return true;
}

GameObject* Dropdown::MakeBlocker(RectTransform& canvasRoot) {
    GameObject* b = GameObject::CreateWith<RectTransform>("Blocker", &canvasRoot);
    auto& rt = static_cast<RectTransform&>(b->transform());
    rt.SetAnchorMin(Vector2(0));
    rt.SetAnchorMax(Vector2(1));
    rt.SetSizeDelta(Vector2(0));
    rt.SetAnchoredPosition(Vector2(0));
    // Invisible, but the button needs a graphic for clicks to land on.
    b->AddComponent<Image>()->SetColor(Color::clear());
    auto* button = b->AddComponent<Button>();
    button->SetTransition(Transition::None);
    // Keeps key and pad navigation from landing on the blocker.
    button->SetNavigation({NavigationMode::None, {}, {}, {}, {}});
    button->onClick.AddListener([this] { Hide(); });
    return b;
}

void Dropdown::Choose(int index) {
    // Listeners of onValueChanged run here, while the list is still open. Choosing the current
    // value notifies nobody but still closes.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) Destroy(l);
    if (GameObject* b = blocker_.get()) Destroy(b);
    bool wasOpen = list_.get() != nullptr;
    list_ = nullptr;
    blocker_ = nullptr;
    if (wasOpen && isActiveAndEnabled()) Select();
}

}  // namespace eng
