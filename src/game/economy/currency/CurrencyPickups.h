#pragma once

// The components of board objects that turn their strength into currency or points when they are collected.

class Component_MagicEmblem : public Component {
public:
    void Event_EmblemHitUI();
};

class Component_Stone : public Component {
public:
    void Event_StoneHitUI();
};

class Component_PremiumCurrency : public Component {
public:
    void Event_PremiumCurrencyHitUI();
};

class Component_Energy : public Component {
public:
    void Event_EnergyHitUI();
};

class Component_PointsObject : public Component {
public:
    void Event_PointsHitUI();
};
