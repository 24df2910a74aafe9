# Level 3: the village's golden egg is in a dragon's cave. The girl tiptoes past
# the sleeping dragon, crosses the lava and rides out in a cart.
use Common
save her

cast
  Hero    hero    skin Girl    at -6.5,-3                  order 20
  Dragon  dragon  anim sleep   at -2.6,-3    scale 0.55    order 15

props
  Background  sprite bg   at 0,0         order 0
  Egg                     at 4.3,-2.4    order 12
  Cart                    at 3.0,-2.2    order 13
  Stones                  at 0.8,-3.1    order 12  hidden
  Note                    at -4.6,-1.0   order 22  hidden
  Drum                    at -4.3,-2.4   order 22  hidden
  Umbrella                at -0.4,-0.4   order 22  hidden
  Balloon                 at 3.7,0.6     order 22  hidden

places
  offstage   -6.5,-3
  entrance   -5,-3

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
    place Hero at entrance
    + fade Hero to 1 in 0.01
    + hide Note Drum Stones Umbrella Balloon
    + place Dragon
    + anim Dragon sleep for 0.1
    anim Hero idle for 1.6
    + sound Snore vol 0.6

  pass Harp
    show Note in 0.1
    + place Note
    + sound Ding
    move Note to -2,0.2 in 1.5 ease OutSine
    + anim Dragon sleep for 0.1
    walk Hero to -0.6,-3 in 3 speed 0.6
    + hide Note
    + repeat Snore 1 in 2 vol 0.6
    anim Hero general/win7

  fail Drum
    show Drum in 0.2
    shake 0.2 in 0.4
    + sound Thud
    anim Dragon wake
    anim Dragon roar
    + sound Roar
    + shake 0.3 in 1 after 0.3
    jump Hero to -6,-3 height 1.2 in 0.7
    + anim Hero fail for 0.1
    + hide Drum
    anim Hero fail

stage lava
  intro
    place Hero at -0.6,-3
    + fade Hero to 1 in 0.01
    + hide Umbrella Stones
    + place Dragon
    + anim Dragon sleep for 0.1
    + fade Umbrella to 1 in 0.01
    + place Egg
    anim Hero idle for 0.8
    + sound Snore vol 0.5

  pass Stones
    show Stones in 0.05
    + place Stones scale 0.1
    scale Stones to 1 in 0.5 ease OutBack
    + sound Thud
    jump Hero to 2.4,-3 height 1.2 hops 3 in 1.5
    walk Hero to 3.6,-3 in 0.8
    move Egg to 3.9,-1.7 in 0.4 ease OutBack
    + sound Ding
    anim Hero general/win7

  fail Umbrella
    show Umbrella in 0.2
    + place Umbrella
    jump Hero to 0.8,-3 height 2 in 1
    + move Umbrella by 1.2,-0.5 in 1 ease InOutSine
    + sound Whoosh
    move Hero to 0.8,-4.6 in 0.8 ease InQuad
    + move Umbrella by 0,-1.8 in 0.8 ease InQuad
    + anim Hero fail for 0.1
    fade Hero to 0 in 0.6
    + fade Umbrella to 0 in 0.6
    + sound Thud
    wait 0.3
    + shake 0.15 in 0.3

stage wakes
  intro
    place Hero at 3.6,-3
    + fade Hero to 1 in 0.01
    + hide Balloon
    + place Dragon
    + place Egg at 3.9,-1.7
    + place Cart
    anim Dragon wake
    + sound Roar after 0.4
    anim Dragon roar
    + shake 0.3 in 1 after 0.3
    + anim Hero fail for 1
    anim Dragon idle for 0.1
    + anim Hero idle for 0.1

  pass Cart
    jump Hero to 3,-2.4 height 1 in 0.6
    + move Egg to 3.3,-0.9 in 0.6 ease InOutSine
    anim Hero general/win6
    move Hero Cart Egg by 7,0 in 1.6 ease InQuad
    + sound Whoosh
    + anim Dragon roar
    + sound Roar after 0.2
    anim Dragon sleep for 1.5
    + sound Cheer vol 0.8

  fail Balloon
    show Balloon in 0.3
    + place Balloon
    move Hero Balloon Egg by 0,5.5 in 2 ease InSine
    + sound Whoosh
    hide Balloon
    + sound Thud
    + anim Hero fail for 0.1
    move Hero to 3.6,-3 in 0.7 ease InQuad
    + move Egg to 4.3,-2.6 in 0.8 ease OutBounce
    shake 0.3 in 0.5
    + sound Thud
    + rotate Hero to 80 in 0.3 ease OutSine
    + anim Dragon roar
    + sound Roar
    wait 1
