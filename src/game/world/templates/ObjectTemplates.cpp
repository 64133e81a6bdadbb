/*
 * Turns rows of the CSV files under templates/objects into builders that assemble a world object
 * below an empty root. A start-up hook offers FindObjectBuilder as a template source; the builder
 * it returns keeps a reference to its row and runs ObjectAssembly on each root it is given. What
 * features registered in the shared Pieces decides which object component a row gets, which layer
 * it draws in and what its parts and points do. Registration therefore has to come before the
 * first object that needs it is built.
 */
#include "game/world/templates/ObjectTemplates.h"

#include "game/presentation/animation/IdleMotion.h"
#include "game/world/components/Component_AlarmBonus.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/fog/FogChestParticle.h"
#include "game/world/land/Component_LifeParticle.h"
#include "game/world/land/Component_NeighborHealer.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/templates/PartMotion.h"

namespace {

using TemplateRow = Csv::Record;

// Parts lie this far behind or before the body: much less than two rows of the board lie apart.
constexpr float kPartDepthStep = 0.001f;
// Small things stay easy to grab.
constexpr float kSmallestColliderSide = 0.55f;
// A share of the collider's shorter side; at 0.5 that side would end in a full half circle.
constexpr float kColliderRounding = 0.45f;

struct ObjectKind {
    ObjectTemplates::KindAdder add;
    bool hovers;
};

// What the features registered; filled while statics are initialised, read only once objects are built.
struct Pieces {
    std::unordered_map<std::string, ObjectKind> kinds;
    std::unordered_map<std::string, ObjectTemplates::PieceUser> partRoles;
    std::unordered_map<std::string, ObjectTemplates::PieceUser> points;
    std::unordered_set<std::string> particleComponents{"Component_LifeParticle"};
};

// Being local to the function, the tables are constructed by whichever registration calls first,
// so the order in which other files' statics are initialised does not matter.
Pieces& Registered() {
    static Pieces pieces;
    return pieces;
}

// The files are read once, at the first lookup, and the map never changes afterwards, so a
// returned pointer stays valid for builders to hold. Names match in any case; an unknown one gives
// null.
const TemplateRow* FindTemplateRow(const std::string& name) {
    static const auto rows = [] {
        std::unordered_map<std::string, TemplateRow> byName;
        for (const std::string& path : Assets::List("templates/objects", ".csv")) {
            // When two rows share a name, emplace keeps the one read first.
            for (const TemplateRow& row : Csv::ParseRecords(Assets::Read(path)))
                byName.emplace(Text::ToLower(row.Get("name")), row);
        }
        return byName;
    }();
    const auto found = rows.find(Text::ToLower(name));
    return found == rows.end() ? nullptr : &found->second;
}

Picture PictureIn(const TemplateRow& row) {
    return Picture(row.Get("picture").empty() ? row.Get("name") : row.Get("picture"));
}

// "a 1 2;b 3 4" as lists of words.
std::vector<std::vector<std::string>> EntriesIn(const std::string& cell) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : Text::Split(cell, ';')) {
        std::istringstream words(entry);
        // Blank entries are dropped, so a trailing semicolon does no harm and every list has a
        // first word for callers to take.
        if (std::vector<std::string> list{std::istream_iterator<std::string>(words), {}}; !list.empty())
            entries.push_back(std::move(list));
    }
    return entries;
}

// Expects x and y as the second and third words, and throws if either is missing or is no number.
Vec2 PlaceIn(const std::vector<std::string>& entry) {
    return {Parse::FloatOrThrow(entry.at(1)), Parse::FloatOrThrow(entry.at(2))};
}

// Only the enum's names are lowered, so the row has to write the motion in lower case: "sway"
// matches Sway. A name that matches none, such as an empty one, adds nothing.
void AddMotion(Ref<SceneObject> part, const std::string& name) {
    for (const PartMotionID kind : EnumValues<PartMotionID>()) {
        if (Text::ToLower(std::string(EnumName(kind))) == name)
            part->AddComponent<PartMotion>()->Kind = kind;
    }
}

template <class T>
void AddOf(Ref<SceneObject> object) {
    object->AddComponent<T>();
}

// class [key=value ...]: the settings are given to a class that is made by name.
void AddComponentNamed(Ref<SceneObject> object, const std::vector<std::string>& entry) {
    const std::string& name = entry.front();
// The class name serves both as the key and as the template argument, so a row has to spell it
// exactly as the code does.
#define ADDER(Class) {#Class, &AddOf<Class>}
    static const std::unordered_map<std::string, void (*)(Ref<SceneObject>)> adders{ADDER(Component_AlarmBonus),
                                                                                    ADDER(Component_AlarmBonus_Merged),
                                                                                    ADDER(Component_LifeParticle),
                                                                                    ADDER(Component_NeighborHealer),
                                                                                    ADDER(Component_Nest),
                                                                                    ADDER(FogChestParticle),
                                                                                    ADDER(LootOrb),
                                                                                    ADDER(ProgressionDupe),
                                                                                    ADDER(WorkableOn)};
#undef ADDER
    // Classes in this table are added directly and take no settings; the words after the name are
    // read only for the others.
    if (const auto found = adders.find(name); found != adders.end())
        return found->second(object);
    Json settings = Json::Object();
    for (const std::string& word : std::span(entry).subspan(1)) {
        // Splits at the first equals sign, so a value may contain more of them: "k=a=b" sets k to
        // "a=b". Values are passed on as strings.
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw Error("A component setting is not key=value: " + word);
        settings.Set(word.substr(0, equals), word.substr(equals + 1));
    }
    Templates::AddComponent(object, name)->Configure(settings);
}

// A picture seldom fills the corners of its box, and a press there is meant for whatever stands behind it.
class RoundedBoxCollider : public BoxCollider {
protected:
    // Measures how far the point lies past the inner box where the corner circles are centred.
    // With a 1 by 1 box the radius is 0.45 and that inner box reaches 0.05 from the middle: (0.4,
    // 0.4) is 0.35 beyond on both axes, and 0.245 exceeds 0.2025, so it misses, while (0.4, 0)
    // hits.
    bool ContainsLocal(Vec2 point) const override {
        const float radius = std::min(size.x, size.y) * kColliderRounding;
        const Vec2 beyond{std::max(std::abs(point.x) - size.x / 2 + radius, 0.0f),
                          std::max(std::abs(point.y) - size.y / 2 + radius, 0.0f)};
        return beyond.SqrMagnitude() <= radius * radius;
    }
};

// Fills one empty root from one row.
class ObjectAssembly {
public:
    ObjectAssembly(const TemplateRow& row, Ref<SceneObject> root) : m_row(row), m_root(root) {}

    // The order matters: the object component settles m_hovers, which the body's layer depends on;
    // components must exist before the parts that look them up; and parts hang from the body and
    // copy its layer.
    void Build() {
        const Ref<SceneObject> anchor = SceneObject::Create("PosAnimTarget", m_root);
        m_self = SceneObject::Create(m_row.Get("name"), anchor);
        // A scale that is absent or unreadable counts as 1. It is set below the anchor, so the
        // shadow, which hangs from the root, keeps its own size.
        const float scale = Parse::Float(m_row.Get("scale")).value_or(1);
        m_self->SetLocalScale({scale, scale, 1});

        const Ref<DrawnObject> object = AddObjectComponent();
        object->m_root = m_root;
        object->m_localPositionAnimTarget = anchor;
        for (const std::vector<std::string>& entry : EntriesIn(m_row.Get("components")))
            AddComponentNamed(m_self, entry);

        AddBody();
        AddIdleMotion();
        AddShadow();
        for (const std::vector<std::string>& entry : EntriesIn(m_row.Get("parts")))
            AddPart(entry);
        for (const std::vector<std::string>& entry : EntriesIn(m_row.Get("points")))
            AddPoint(entry);
        if (const Ref<ProgressionDupe> dupeCase = m_self->GetComponent<ProgressionDupe>())
            dupeCase->Dress(m_body);
    }

private:
    Ref<DrawnObject> AddObjectComponent() {
        const auto kind = Registered().kinds.find(m_row.Get("kind"));
        // A kind nobody registered, or an empty one, still yields a plain object that does not
        // hover.
        if (kind == Registered().kinds.end())
            return m_self->AddComponent<DrawnObject>();
        m_hovers = kind->second.hovers;
        return kind->second.add(*m_self);
    }

    // Reads the row's words rather than the built components, so the registered class name must
    // equal the word in the row.
    bool CarriesParticle() const {
        for (const std::vector<std::string>& entry : EntriesIn(m_row.Get("components")))
            if (Registered().particleComponents.contains(entry.front()))
                return true;
        return false;
    }

    // What stands in no cell hovers above everything that does.
    std::string SortingLayer() const {
        // Particles take precedence over hovering. A row without a match object definition falls
        // to "Default" unless its kind hovers.
        if (CarriesParticle())
            return "Particles";
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::Definitions.Get(m_row.Get("name"));
        return m_hovers || (definition && !definition->RequiresCellPlacement) ? "Flying" : "Default";
    }

    void AddBody() {
        m_body = SpriteRenderer::Create("Body", m_self, PictureIn(m_row), SortingLayer());
        const Rect extent = m_body->LocalRect();
        // What moves about is hard enough to catch as it is.
        const Ref<BoxCollider> collider = SortingLayer() == "Default"
                                              ? Ref<BoxCollider>(m_self->AddComponent<RoundedBoxCollider>())
                                              : m_self->AddComponent<BoxCollider>();
        // Centring on the picture's extent keeps the box over it even where the pivot is off
        // centre. Each side is widened separately: a picture of 0.3 by 0.8 gets a box of 0.55 by
        // 0.8.
        collider->offset = extent.Center();
        collider->size = {std::max(extent.Width(), kSmallestColliderSide),
                          std::max(extent.Height(), kSmallestColliderSide)};
    }

    // A bob is put on the object itself, so collider, parts and points drift along; other idle
    // motions move only the body and what hangs from it.
    void AddIdleMotion() const {
        if (m_row.Get("idle") != "bob")
            return AddMotion(m_body->Object(), m_row.Get("idle"));
        const Ref<Component_BaseAnimTween> drift = m_self->AddComponent<Component_BaseAnimTween>();
        drift->m_TweenPosY = 0.09f;
        drift->m_animTimePos = 0.9f;
        drift->m_PosEase = Ease::InOutSine;
    }

    void AddShadow() const {
        const std::optional<float> width = Parse::Float(m_row.Get("shadow"));
        if (!width)
            return;
        const Ref<SpriteRenderer> shadow = SpriteRenderer::Create("Shadow", m_root, "Shadow", "Shadows");
        // The column gives the width wanted, so it is divided by the picture's own: 1.5 for a
        // picture 2 wide gives a scale of 0.75.
        shadow->Object()->SetLocalScale(*width / shadow->LocalRect().Width());
        shadow->Object()->AddComponent<ShadowCompanion>();
    }

    // picture x y back|front role [scale]
    void AddPart(const std::vector<std::string>& entry) {
        // The first five words are required, and at() throws when the role is missing.
        const std::string& role = entry.at(4);
        if (role == "content" && !m_self->GetComponent<LootOrb>())
            return;
        // A tip gets a container beside the body, so the body's idle motion does not carry it;
        // other parts follow the body.
        const Ref<SceneObject> holder = role == "tip" ? SceneObject::Create("Container", m_self) : m_body->Object();
        const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(
            entry[0], holder, entry[0] == "-" ? Picture() : Picture(entry[0]), m_body->SortingLayer());
        const Ref<SceneObject> part = sprite->Object();
        // The count runs over both sides, so no two parts share a depth: a first part at the back
        // lies at 0.001, a second in front at -0.002.
        const float depth = kPartDepthStep * ++m_partCount;
        part->SetLocalPosition({PlaceIn(entry), entry.at(3) == "back" ? depth : -depth});
        if (entry.size() > 5)
            part->SetLocalScale(Parse::FloatOrThrow(entry[5]));

        // Registered roles are tried first, so registering "egg", "content" or "tip" would replace
        // the built-in handling below.
        if (const auto use = Registered().partRoles.find(role); use != Registered().partRoles.end()) {
            use->second(*m_self, part);
        } else if (role == "egg") {
            // An egg requires Component_Nest among the row's components.
            m_self->GetComponent<Component_Nest>()->Eggs.push_back(part);
        } else if (role == "content") {
            m_self->GetComponent<LootOrb>()->treasureRenderer = sprite;
        } else if (role == "tip") {
            holder->AddComponent<Component_ObjectContainer>()->m_object = part;
            AddMotion(part, "bob");
        } else {
            // Any remaining role is taken as the name of a motion; one that names none leaves the
            // part still.
            AddMotion(part, role);
        }
    }

    // name x y
    void AddPoint(const std::vector<std::string>& entry) const {
        // Points hang from the object, not the body, so they ignore a sway or breath. One without
        // a registered user still exists under its name.
        const Ref<SceneObject> point = SceneObject::Create(entry[0], m_self);
        point->SetLocalPosition(PlaceIn(entry));
        if (const auto use = Registered().points.find(entry[0]); use != Registered().points.end())
            use->second(*m_self, point);
    }

    const TemplateRow& m_row;
    Ref<SceneObject> m_root;
    Ref<SceneObject> m_self;
    Ref<SpriteRenderer> m_body;
    bool m_hovers = false;
    int m_partCount = 0;
};

Templates::Builder FindObjectBuilder(const std::string& key) {
    const TemplateRow* row = FindTemplateRow(key);
    if (!row)
        return {};
    // The capture refers to the row in the static map, not to the local pointer, so the builder
    // can outlive this call and be run repeatedly.
    return [&row = *row](Ref<SceneObject> root) { ObjectAssembly(row, root).Build(); };
}

} // namespace

AT_START_UP(Templates::AddSource(&FindObjectBuilder));

// Registering a kind again replaces the earlier entry. The constant result lets a static
// variable's initialiser make the call.
bool ObjectTemplates::RegisterKind(const std::string& kind, KindAdder add, bool hovers) {
    Registered().kinds[kind] = {add, hovers};
    return true;
}

bool ObjectTemplates::RegisterPartRole(const std::string& role, PieceUser use) {
    Registered().partRoles[role] = use;
    return true;
}

bool ObjectTemplates::RegisterPoint(const std::string& name, PieceUser use) {
    Registered().points[name] = use;
    return true;
}

bool ObjectTemplates::RegisterParticleComponent(const std::string& className) {
    Registered().particleComponents.insert(className);
    return true;
}

// Needs only the row, so no object is built to learn its picture.
Picture ObjectTemplates::PictureOf(const std::string& name) {
    const TemplateRow* row = FindTemplateRow(name);
    return row ? PictureIn(*row) : Picture();
}
