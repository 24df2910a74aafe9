# Level 10: the map led to a smoking volcano. Zeraz crosses the hot ground at its
# foot, rides the geyser up to the terrace, gets past the rocks the crater throws
# and the lava run, and climbs to the rim, where the Crow waits with the egg: it
# flies off over the desert to the pyramid.
use Common
save him

# The ground at the foot is y -3, the hot crust on it x -2.4..0.2, the geyser's
# vent at x 2.7. The terrace's top is y 0.9 from the left edge to x 2.0, with the
# lava trench at x -2.5..-1.3; the trail climbs from its left end to the rim (y 4.1).
# The Crow waits on the rim's right end with the egg, looking down at him.
cast
  Hero  hero  skin Zeraz  at -6.5,-3
  Crow  crow  skin Egg    at 2.5,4.1   scale -0.6,0.6   order 21

props
  Background  sprite bg   at 0,0           order 0
  Vista                   at 0,0           order 19  hidden   # the view from the rim, over everything but him
  SteamJet                at 2.7,-0.6      order 11  hidden
  Slab                    at 2.7,-2.56     order 14  hidden
  Crust                   at -1.9,0.74     order 12  hidden
  Stone1                  at -1.85,-2.86   order 12  hidden
  Stone2                  at -1.1,-2.86    order 12  hidden
  Stone3                  at -0.35,-2.86   order 12  hidden
  Plank                   at -1.9,1.02     order 13  hidden
  Barrel                  at -1.2,1.3      order 21  hidden
  Spring                  at -3.1,-2.5     order 19  hidden
  Rockpile                at 1.2,1.8       order 21  hidden
  Boulder1                at 0,4.5         order 22  hidden
  Boulder2                at 0,4.5         order 22  hidden
  Boulder3                at 0,4.5         order 22  hidden
  Shield                  at 1.2,4.05  scale 1,0.5   order 22  hidden
  Helmet                  at 1.2,3.65      order 22  hidden
  Umbrella                at 2.7,0.2       order 22  hidden
  Balloon                 at 2.9,0.4       order 22  hidden
  Crater  group           at 0,4.6                  hidden
    component ParticleEffect effect=Effects/SmokePuff overrideSorting=true sortingOrder=9
  Glow  group             at 0,4.3                  hidden
    component ParticleEffect effect=Effects/FireSparks overrideSorting=true sortingOrder=9
  Geyser  group           at 2.7,-3.0   scale 1.4   hidden
    component ParticleEffect effect=Effects/Steam overrideSorting=true sortingOrder=13
  Hiss  group             at -1.9,0.8               hidden
    component ParticleEffect effect=Effects/Steam
  Sizzle  group           at -1.9,0.8               hidden
    component ParticleEffect effect=Effects/FireSparks
  Toes  group             at -1.1,-2.9              hidden
    component ParticleEffect effect=Effects/SmokePuff
  Singed  group           at -1.9,1.4               hidden
    component ParticleEffect effect=Effects/SmokePuff
  Dust  group             at 3.6,-3.0               hidden
    component ParticleEffect effect=Effects/Dust
  Bonk  group             at 1.3,3.7                hidden
    component ParticleEffect effect=Effects/Stars
  Splash  group           at -1.9,0.9               hidden
    component ParticleEffect effect=Effects/Splash
  Twinkle  group          at 2.55,2.5               hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.5,-3
  foot       -3.8,-3
  across      1.0,-3         # past the hot crust
  vent        1.8,-3         # beside the geyser
  ledge       1.4,0.9        # the terrace's right end, where the geyser sets him down
  rocks       1.2,0.9
  trench     -0.6,0.9        # before the lava trench
  trailhead  -3.3,0.9
  rim        -2.1,4.1
  lookout    -2.6,-3         # on the rim, in the view from it

story intro
  place Hero at offstage
  + zoom -1.5 in 1
  + show Crater
  + repeat Rumble 1 in 2.5 vol 0.8
  shake 0.12 in 1.2
  + show Glow
  + sound Fire vol 0.6
  anim Crow caw
  + hide Crater
  anim Crow flap for 0.6
  zoom 0 in 0.8

story action
  walk Hero to foot in 2
  + steps in 2
  anim Hero think
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Adventure vol 0.6
  + place Hero at foot
  + show Glow

# ---- the hot ground ----------------------------------------------------------------
stage crust
  intro
    reset
    anim Hero idle for 0.6
    + sound Fire vol 0.5

  pass Stones
    show Stone1 in 0.05
    + place Stone1 at -1.85,-1.5
    move Stone1 to -1.85,-2.86 in 0.35 ease OutBounce
    + sound Thud after 0.25
    show Stone2 in 0.05
    + place Stone2 at -1.1,-1.5
    move Stone2 to -1.1,-2.86 in 0.35 ease OutBounce
    + sound Thud after 0.25
    show Stone3 in 0.05
    + place Stone3 at -0.35,-1.5
    move Stone3 to -0.35,-2.86 in 0.35 ease OutBounce
    + sound Thud after 0.25
    jump Hero to -1.85,-2.95 height 0.8 in 0.45
    + sound Step after 0.4
    jump Hero to -1.1,-2.95 height 0.8 in 0.45
    + sound Step after 0.4
    jump Hero to -0.35,-2.95 height 0.8 in 0.45
    + sound Step after 0.4
    jump Hero to across height 0.8 in 0.5
    cheer Hero

  fail Spring
    appear Spring in 0.2
    jump Hero to -3.1,-2.1 height 0.5 in 0.4
    scale Spring to 1,0.6 in 0.15
    + move Hero to -3.1,-2.4 in 0.15
    + sound Boing
    jump Hero to -1.1,-3 height 2.5 in 0.9
    + scale Spring to 1 in 0.2 ease OutBack
    + sound SlideUp
    anim Hero surprised
    + show Toes
    + sound Fire
    jump Hero to -1.3,-3 height 0.9 in 0.35
    + sound SlideUp
    jump Hero to -1.5,-3 height 0.9 in 0.35
    jump Hero to foot height 1.4 in 0.6
    + hide Spring
    sad Hero

# ---- the geyser -------------------------------------------------------------------------
stage geyser
  intro
    reset
    walk Hero to vent in 0.8
    + steps in 0.8
    anim Hero surprised
    + show Geyser
    + sound Wind vol 0.7
    anim Hero idle for 0.6
    + hide Geyser

  pass Slab  picture opt_stoneslab
    show Slab in 0.05
    + place Slab at 2.7,-0.8
    move Slab to 2.7,-2.56 in 0.4 ease OutBounce
    + sound Thud after 0.3
    jump Hero to 2.7,-2.61 height 0.6 in 0.45
    anim Hero think
    + shake 0.08 in 1.6
    + repeat Rumble 1 in 1.6 vol 0.6
    show SteamJet in 0.05
    + place SteamJet at 2.7,-2.88 scale 1,0.05
    + show Geyser
    + sound Wind
    move Hero to 2.7,0.9 in 1.4 ease OutSine
    + move Slab to 2.7,0.95 in 1.4 ease OutSine
    + move SteamJet to 2.7,-0.96 in 1.4 ease OutSine
    + scale SteamJet to 1,0.85 in 1.4 ease OutSine
    + anim Hero cheer for 1.4
    jump Hero to ledge height 0.6 in 0.5
    move Slab to 2.7,-2.56 in 0.5 ease InQuad
    + fade SteamJet to 0 in 0.5
    + sound Thud after 0.45
    cheer Hero

  fail Umbrella
    appear Umbrella in 0.2
    + place Hero at 2.7,-3 in 0.2
    show SteamJet in 0.05
    + place SteamJet at 2.7,-2.88 scale 1,0.05
    + show Geyser
    + sound Wind
    move Hero Umbrella by 0.3,7.8 in 0.9 ease OutQuad
    + move SteamJet to 2.7,-0.6 in 0.5 ease OutSine
    + scale SteamJet to 1 in 0.5 ease OutSine
    + sound SlideUp
    + anim Hero scared for 0.9
    scale Umbrella to 1,-1 in 0.15
    + fade SteamJet to 0 in 0.8
    jump Hero to 3.8,-3 height 0.5 in 0.8 ease InQuad
    + move Umbrella to 4.4,-2.7 in 1.4 ease InOutSine
    + sound SlideDown
    anim Hero fall track1 face/sad
    + show Dust
    + sound Thud
    + shake 0.15 in 0.3
    wait 0.8

  fail Balloon
    appear Balloon in 0.3
    + place Hero at 2.7,-3 in 0.3
    + anim Hero cheer for 0.3
    move Hero Balloon by 0,1.2 in 0.8 ease OutSine
    + anim Hero cheer for 0.8
    show SteamJet in 0.05
    + place SteamJet at 2.7,-2.88 scale 1,0.05
    + show Geyser
    + sound Wind
    move SteamJet to 2.7,-0.6 in 0.4 ease OutSine
    + scale SteamJet to 1 in 0.4 ease OutSine
    hide Balloon
    + sound Pop
    + fade SteamJet to 0 in 0.6
    move Hero to 3.6,-3 in 0.5 ease InQuad
    + anim Hero surprised
    anim Hero sit track1 face/sad
    + show Dust
    + sound Thud

# ---- the rocks the crater throws -----------------------------------------------------------
stage rocks
  intro
    reset
    + place Hero at ledge scale -1,1
    walk Hero to rocks in 0.4
    show Crater in 0.05
    + sound Rumble vol 0.8
    jump Boulder1 to -0.2,1.2 height 3 in 0.9
    + show Boulder1
    + shake 0.2 in 0.9
    + anim Hero scared for 0.9
    + anim Crow react
    jump Boulder1 to -3.6,-2.72 height 0.6 in 0.6
    + sound Thud
    anim Hero idle for 0.3
    + hide Crater
    + fade Boulder1 to 0 in 0.3

  pass Shield
    appear Shield in 0.2
    + sound Pop
    show Crater in 0.05
    + jump Boulder2 to 1.2,4.3 height 3 in 0.8
    + show Boulder2
    move Hero to 0.6,0.9 in 0.8 playing walk track1 cheer
    + move Shield by -0.6,0 in 0.8
    + repeat Step 2 in 0.8
    jump Boulder2 to 3.95,-2.72 height 1.2 in 0.7
    + sound Thud
    + jump Boulder3 to 0.5,4.3 height 3 in 0.8
    + show Boulder3
    + move Hero to 0,0.9 in 0.7 playing walk track1 cheer
    + move Shield by -0.6,0 in 0.7
    jump Boulder3 to -3.4,-2.7 height 1.2 in 0.7
    + sound Thud
    + move Hero to trench in 0.7 playing walk track1 cheer
    + move Shield by -0.6,0 in 0.7
    hide Shield in 0.2
    + fade Boulder2 Boulder3 to 0 in 0.2
    cheer Hero

  fail Helmet  picture opt_hardhat
    appear Helmet in 0.2
    + sound Pop
    show Crater in 0.05
    jump Boulder2 to 1.2,4.05 height 3 in 0.8
    + show Boulder2
    anim Hero fail for 0.6
    + show Bonk
    + sound Thud
    + jump Boulder2 to 3.95,-2.72 height 0.8 in 0.6
    show Rockpile in 0.05
    + place Rockpile at 1.2,0.95 scale 1,0.05
    move Rockpile to 1.2,1.8 in 1 ease OutSine
    + scale Rockpile to 1 in 1 ease OutSine
    + repeat Thud 4 in 1
    + shake 0.15 in 1
    + anim Hero scared for 1
    anim Hero idle for 1.6 track1 face/sad

# ---- the lava run ----------------------------------------------------------------------------
stage lava
  intro
    reset
    walk Hero to trench in 0.6
    anim Hero scared for 0.6
    + sound Fire vol 0.6

  pass Barrel  picture opt_waterbarrel
    appear Barrel in 0.3
    + sound Pop
    anim Hero push
    + rotate Barrel to 100 in 0.6 ease InQuad
    + move Barrel to -1.55,1.15 in 0.6 ease InQuad
    show Splash in 0.05
    + sound Splash
    show Hiss in 0.3
    + show Crust
    + fade Crust to 0 in 0.01
    + sound Wind vol 0.6
    fade Crust to 1 in 0.8
    + fade Barrel to 0 in 0.6
    walk Hero to trailhead in 1.6
    + steps in 1.6
    # the win: up the trail to the rim; the Crow flies off, and the view from the rim
    climb Hero to rim in 2.2
    + steps in 2.2
    anim Crow caw
    + anim Hero surprised
    anim Crow fly-off
    + sound Whoosh
    move Crow to 7,8.8 in 1.2 playing fly ease InSine
    + anim Hero point
    fadescreen in 1
    + show Vista after 0.5
    + place Hero at lookout scale 1,1 after 0.5
    + place Crow at -5.2,4.5 scale 0.3,0.3 after 0.5
    + hide Glow after 0.5
    move Crow to 2.3,3.2 in 2.2 playing fly ease InOutSine
    + scale Crow to 0.12 in 2.2
    + anim Hero point for 2.2
    + show Twinkle after 1.4
    + sound Sparkle after 1.4
    anim Hero general/win3
    + sound Cheer
    + hide Crow

  fail Plank
    appear Plank in 0.3
    + sound Thud
    walk Hero to -1.9,1 in 0.7
    show Sizzle in 0.4
    + sound Fire
    anim Hero surprised
    + show Singed
    jump Hero to trench height 1 in 0.6
    + move Plank by 0,-0.4 in 1 ease InQuad
    + fade Plank to 0 in 1
    sad Hero

