// Meshes, textures, materials and whatever else content makes once and shares, by key: a procedural
// texture is drawn once and a part's mesh built once, however many objects and scene loads show
// them. The engine keeps them until it ends; what a component changes at run time is never taken
// from here.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace engine {

class ResourceCache {
public:
    // The one of type T kept under key, made by make on first asking.
    template <class T, class Make>
    std::shared_ptr<T> get(const std::string& key, Make&& make) {
        auto& kept = kept_[{std::type_index(typeid(T)), key}];
        if (!kept) kept = std::shared_ptr<T>(std::forward<Make>(make)());
        return std::static_pointer_cast<T>(kept);
    }

    size_t size() const { return kept_.size(); }

private:
    struct Key {
        std::type_index type;
        std::string name;
        bool operator==(const Key& o) const { return type == o.type && name == o.name; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.name); }
    };
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> kept_;
};

}  // namespace engine
