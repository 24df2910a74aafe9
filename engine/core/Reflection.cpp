/*
 * Finds reflected fields and methods by name, and keeps the registry of types indexed both by name
 * and by type_index. The registry owns its TypeInfo objects through types_, and the two maps only
 * point at them.
 */
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

// ---- types ----------------------------------------------------------------------

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Climbs from this type to its bases, so a field that reuses a base field's name is found
    // first.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

TypeInfo& TypeRegistry::Store(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    // Moving the unique_ptr leaves the TypeInfo at its address, so ref and both map entries stay
    // valid.
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

}  // namespace Brindlo::Engine
