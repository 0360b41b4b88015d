#pragma once

#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"

/// A bag that gives out each element as often as it was put in, in random order, and fills itself again when empty.
template <class T>
class BrxBucket {
public:
    void Add(const T& element, int number) {
        if (number == 0) return;
        list.push_back({element, number});
        pickList.push_back({element, number});
    }

    T PickRandom() {
        if (bufferEmpty) return Draw();
        bufferEmpty = true;
        return buffer;
    }

    /// What the next PickRandom will give.
    T Peek() {
        if (bufferEmpty) {
            buffer = Draw();
            bufferEmpty = false;
        }
        return buffer;
    }

    /// Fills the bag again; an element that Peek has drawn ahead stays next.
    void Reset() { pickList = list; }

private:
    struct Element {
        T element;
        int number = 0;
    };

    T Draw() {
        if (list.empty()) throw std::logic_error("Nothing was put into the bucket");
        if (pickList.empty()) Reset();
        const auto entry = pickList.begin() + Engine::Random::Shared().Range(0, static_cast<int>(pickList.size()));
        T element = entry->element;
        if (entry->number > 1) {
            --entry->number;
        } else {
            pickList.erase(entry);
        }
        return element;
    }

    std::vector<Element> pickList;  // what is left in this round
    std::vector<Element> list;
    T buffer{};  // drawn ahead by Peek
    bool bufferEmpty = true;
};
