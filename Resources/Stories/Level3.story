# Level 3: the village's golden egg is in a dragon's cave. The girl tiptoes past
# the sleeping dragon, crosses the lava and rides out in a cart.
use Common
save her

# The left ledge runs to x -0.2, the lava to 1.8. The dragon lies between the
# girl's start and the lava, drawn in front of her: she tiptoes past behind it.
cast
  Hero    hero    skin Girl    at -6.5,-3                  order 20
  Dragon  dragon  anim sleep   at -2.5,-3    scale 0.45    order 21

props
  Background  sprite bg   at 0,0         order 0
  Egg                     at 4.3,-2.4    order 23      # in front of the girl who holds it
  Cart                    at 3.0,-2.2    order 22      # she rides in it, not on it
  Stones                  at 0.8,-3.1    order 12  hidden
  Note                    at -4.6,-1.0   order 22  hidden
  Drum                    at -4.3,-2.4   order 22  hidden
  Umbrella                at -0.4,-0.4   order 22  hidden
  Balloon                 at 4.6,0.6     order 22  hidden
  # particle effects: "show" plays one where it stands
  DustBack    group       at -4.8,-3               hidden    # she lands, jumping back from the roar
    component ParticleEffect effect=Effects/Dust
  Smoke       group       at 0.8,-3.1              hidden    # she drops into the lava
    component ParticleEffect effect=Effects/SmokePuff
  DustDrop    group       at 4.5,-3                hidden    # she drops when the balloon pops
    component ParticleEffect effect=Effects/Dust

places
  offstage   -6.5,-3
  entrance   -4.65,-3
  brink      -0.55,-3          # past the dragon, at the lava's edge

story intro
  place Hero at offstage
  + zoom -2 in 0.8
  + repeat Snore 2 in 4 vol 0.6
  scale Egg to 1.3 in 0.8 ease OutBack
  + sound Ding
  scale Egg to 1 in 0.8 ease InOutSine
  zoom 0 in 0.6

story action
  walk Hero to entrance in 2 speed 0.7
  anim Hero wave
  anim Hero idle for 0.3

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.5
  + place Hero at entrance

stage dragon
  intro
    reset
    anim Hero idle for 1.6
    + sound Snore vol 0.6

  pass Harp
    appear Note in 0.1
    + sound Ding
    move Note to -2,0.2 in 1.5 ease OutSine
    + anim Dragon sleep for 0.1
    walk Hero to brink in 3 speed 0.6
    + hide Note
    + repeat Snore 1 in 2 vol 0.6
    cheer Hero

  fail Drum
    show Drum in 0.2
    shake 0.2 in 0.4
    + sound Thud
    anim Dragon wake
    anim Dragon roar
    + sound Roar
    + shake 0.3 in 1 after 0.3
    jump Hero to -4.8,-3 height 1.2 in 0.7
    + anim Hero fail for 0.1
    + hide Drum
    sad Hero
    + show DustBack

stage lava
  intro
    reset
    anim Hero idle for 0.8
    + sound Snore vol 0.5

  pass Stones
    grow Stones in 0.5
    + sound Thud
    jump Hero to 2.4,-3 height 1.2 hops 3 in 1.5
    walk Hero to 4.5,-3 in 0.8
    move Egg to 4.8,-1.7 in 0.4 ease OutBack
    + sound Ding
    cheer Hero

  fail Umbrella
    appear Umbrella in 0.2
    jump Hero to 0.8,-3 height 2 in 1
    + move Umbrella by 1.2,-0.5 in 1 ease InOutSine
    + sound Whoosh
    fall Hero to 0.8,-4.6 in 0.8
    + move Umbrella by 0,-1.8 in 0.8 ease InQuad
    fade Hero to 0 in 0.6
    + fade Umbrella to 0 in 0.6
    + sound Thud
    + show Smoke
    wait 0.3
    + shake 0.15 in 0.3

stage wakes
  intro
    reset
    anim Dragon wake
    + sound Roar after 0.4
    anim Dragon roar
    + shake 0.3 in 1 after 0.3
    + anim Hero fail for 1
    anim Dragon idle for 0.1
    + anim Hero idle for 0.1

  pass Cart
    jump Hero to 3,-2.75 height 1 in 0.6
    + move Egg to 3.3,-0.9 in 0.6 ease InOutSine
    anim Hero general/win6
    move Hero Cart Egg by 7,0 in 1.6 ease InQuad
    + sound Whoosh
    + anim Dragon roar
    + sound Roar after 0.2
    anim Dragon sleep for 1.5
    + sound Cheer vol 0.8

  fail Balloon
    appear Balloon in 0.3
    move Hero Balloon Egg by 0,5.5 in 2 ease InSine
    + sound Whoosh
    hide Balloon
    + sound Thud
    + anim Hero fail for 0.1
    move Hero to 4.5,-3 in 0.7 ease InQuad
    + move Egg to 4.95,-2.6 in 0.8 ease OutBounce
    shake 0.3 in 0.5
    + sound Thud
    + show DustDrop
    + rotate Hero to 80 in 0.3 ease OutSine
    + anim Dragon roar
    + sound Roar
    wait 1
