# Level 26: the northern lights. Under the lights Zeraz and the girl find the
# balloon's basket on the ice: he fills it with the burner's flame, drops the
# sandbags, climbs over a flock of geese and fishes a clue from the Crow with a
# shiny spoon, and the balloon rises into the clouds.
use Common
save him

# Both stand in the basket, its front drawn over their legs.
cast
  Hero   hero   skin Zeraz  at 0.15,-3   scale 0.7        order 20
  Girl   hero   skin Girl   at 1.05,-3   scale 0.7        order 19
  Goose1 goose  at 6.6,1.9   scale -0.55,0.55              order 21   # off to the right
  Goose2 goose  at 7.4,1.2   scale -0.5,0.5                order 21
  Crow   crow   skin Egg    at 7.6,5.6   scale -0.5,0.5    order 23

# Pictures stand where their centres are; the notes give where they touch down.
props
  Background  sprite bg  at 0,0                          order 0
  Cloud1      sprite cloud   at -3.6,5.2                 order 2   hidden
  Cloud2      sprite cloud2  at 3.8,-1.8                 order 2   hidden
  Cloud3      sprite cloud   at -3.2,-5.0                order 24  hidden
  Ice                    at 0,-4.51                      order 10             # top at y -3
  Cloth                  at 2.6,-2.61                    order 11             # the empty envelope on the ice
  Balloon     group      at 0,0                                               # the balloon flies as one
    Envelope             at 0.6,0.03                     order 10  hidden     # its ropes end on the rim, y -2.27
    Flame                at 0.6,-0.06                    order 11  hidden     # in its mouth
    Basket               at 0.6,-2.51                    order 22             # foot at y -3, rim -2
    Bag1      sprite bag at -0.45,-2.35                  order 23
    Bag2      sprite bag at 1.65,-2.35                   order 23
  Pump                   at -0.35,-2.7                   order 24  hidden
  HandFan     sprite handfan  at 0.65,-1.95              order 24  hidden
  Map                    at 0.2,-1.9                     order 24  hidden
  Spring                 at 0.3,-3.0                     order 21  hidden
  Trumpet                at 0.5,-0.2                     order 24  hidden
  Oar                    at -0.35,-0.6    turn -30       order 24  hidden
  FishingRod  sprite fishingrod  at 2.0,0.25             order 24  hidden
  Broom                  at 1.75,-0.1     turn -20       order 24  hidden
  Feather                at 2.8,-0.2                     order 24  hidden
  # particle effects: "show" plays one where it stands
  FireGlow    group      at 0.6,-0.2                                hidden
    component ParticleEffect effect=Effects/FireSparks
  SnowPuff    group      at 0.6,-3.0                                hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=24 shape=Line shapeSize=[1.4,0] direction=90 spread=120 speed=[1.5,4] lifetime=[0.5,0.9] size=[0.18,0.34] gravity=[0,-6] sprite=Art/Effects/puff.svg colors=["#FFFFFF","#E6F4FA","#D8E4F4"] sortingOrder=24
  Glint       group      at 2.7,-0.4                                hidden
    component ParticleEffect effect=Effects/Sparkle
  BumpStars   group      at 0.3,0.2                                 hidden
    component ParticleEffect effect=Effects/Stars

places
  zin        0.15,-3
  gin        1.05,-3
  aloftz     0.15,-1.5
  aloftg     1.05,-1.5
  rim        3.1,-0.5
  away       7.8,6.2

# First play: the lights ripple over the ice; the heroes find the basket and the
# empty balloon, and the Crow flies over, laughing, towards the sky.
story intro
  place Crow at -7.4,5.2
  + repeat Wind 1 in 3 vol 0.5
  move Crow to away in 3 playing fly
  + sound Caw after 1.4
  + anim Hero surprised after 0.6
  + anim Girl point after 0.8
  anim Hero think
  + sound Chime

story action
  anim Girl point
  cheer Hero
  anim Hero idle for 0.2

level intro
  anim Hero idle for 0.5
  + music Snow vol 0.6
  + place Hero at zin
  + place Girl at gin

stage fill
  intro
    reset
    anim Hero think
    + anim Girl idle for 1.6 track1 face/thinking
    + sound Wind vol 0.4

  # The burner's flame fills the envelope with hot air: it swells up over them.
  pass Torch
    show Balloon/Flame FireGlow in 0.05
    + place Balloon/Flame scale 0.3
    + sound Fire
    scale Balloon/Flame to 1 in 0.4 ease OutBack
    hide Cloth in 0.05
    + show Balloon/Envelope
    + place Balloon/Envelope at 0.6,-1.6 scale 0.3
    move Balloon/Envelope to 0.6,0.03 in 1.4 ease OutSine
    + scale Balloon/Envelope to 1 in 1.4 ease OutBack
    + sound Whoosh
    cheer Hero
    + anim Girl general/win3

  # A hand pump puffs and puffs, the cloth hardly stirs, and he gives up, worn out.
  fail Pump
    appear Pump in 0.2
    + sound Pop
    anim Hero push for 2.4
    + repeat Squeak 6 in 2.4
    + scale Cloth to 1,1.25 in 1.2 ease InOutSine
    scale Cloth to 1,1 in 0.6
    + hide Pump
    anim Hero sit track1 face/sad
    + anim Girl idle for 1.6 track1 face/sad

  # A fan only blows the empty envelope over the girl's head.
  fail HandFan
    appear HandFan in 0.2
    rotate HandFan to 25 in 0.2
    + sound Wind
    rotate HandFan to -20 in 0.2
    rotate HandFan to 25 in 0.2
    move Cloth to 1.0,-1.1 in 0.6 ease OutSine
    + rotate Cloth to -30 in 0.6
    + hide HandFan after 0.3
    anim Girl scared for 1.2 track1 face/scared
    + sound Whoosh
    sad Hero

stage lift
  intro
    reset
    + hide Cloth
    move Balloon Hero Girl by 0,0.3 in 0.6 ease OutSine
    + repeat Fire 1 in 1.2 vol 0.5
    move Balloon Hero Girl by 0,-0.3 in 0.4 ease InSine
    + sound Thud after 0.3
    anim Hero think
    + anim Girl idle for 1.6 track1 face/thinking

  # Without the sandbags it is light enough: up and away off the ice.
  pass Sandbag
    move Balloon/Bag1 Balloon/Bag2 by 0,-0.38 in 0.3 ease InQuad
    + anim Hero point
    show SnowPuff in 0.05
    + sound Thud
    move Balloon Hero Girl by 0,4 in 2 ease InSine
    + move Ice Balloon/Bag1 Balloon/Bag2 by 0,-4 in 2 ease InSine
    + sound Whoosh
    + cheer Hero
    + anim Girl general/win7

  # The map is light: it flutters away, and the balloon still will not lift.
  fail Map
    appear Map in 0.2
    anim Hero throw
    + move Map to 4.6,1.4 in 1.4 ease OutSine after 0.3
    + rotate Map to 200 in 1.4 after 0.3
    + sound Wind after 0.3
    anim Hero surprised
    + anim Girl surprised
    + hide Map
    sad Hero
    + anim Girl idle for 1.2 track1 face/sad

  # Jumping only bounces the basket: it thumps back down on the ice.
  fail Spring
    anim Hero general/win3
    + move Balloon Girl by 0,0.25 in 0.3 after 0.5 ease OutSine
    + sound Boing after 0.4
    move Balloon Hero Girl by 0,-0.25 in 0.2 ease InQuad
    show SnowPuff in 0.05
    + sound Thud
    + shake 0.12 in 0.3
    sad Hero
    + anim Girl idle for 1.2 track1 face/surprised

stage geese
  intro
    reset
    + hide Ice Balloon/Bag1 Balloon/Bag2
    + show Cloud1 Cloud2
    + place Balloon at 0,-2.5
    + place Hero at 0.15,-5.5
    + place Girl at 1.05,-5.5
    + place Goose1 at 6.6,1.9
    + place Goose2 at 7.4,1.2
    move Balloon Hero Girl by 0,4 in 1.6 ease OutSine
    + repeat Fire 1 in 1.6 vol 0.5
    move Goose1 to 3.3,1.9 in 1.4 playing chase
    + move Goose2 to 3.9,1.2 in 1.4 playing chase
    + repeat Honk 1 in 1.4 vol 0.7
    anim Goose1 honk
    + anim Goose2 honk
    + anim Hero surprised
    + anim Girl scared for 1

  # More flame: the balloon climbs over the flock and the geese fly on beneath.
  pass BigFlame
    scale Balloon/Flame to 1.6 in 0.3 ease OutBack
    + show FireGlow
    + sound Fire
    move Balloon Hero Girl by 0,2.6 in 1.6 ease InOutSine
    + move Goose1 to -7,0.2 in 2.4 playing chase
    + move Goose2 to -7.6,-0.4 in 2.6 playing chase
    + repeat Honk 1 in 1.4 vol 0.5
    scale Balloon/Flame to 1 in 0.3
    + cheer Hero
    + anim Girl general/win7

  # A toot on the trumpet: the geese honk back and peck holes in the balloon.
  fail Trumpet
    appear Trumpet in 0.2
    anim Hero idle for 0.6 track1 face/happy
    + repeat Honk 1 in 0.6
    anim Goose1 honk
    + anim Goose2 honk
    + sound Honk
    + hide Trumpet
    move Goose1 to 2.0,2.6 in 0.6 playing chase
    + move Goose2 to 2.2,1.4 in 0.6 playing chase
    anim Goose1 peck
    + anim Goose2 peck
    + repeat Pop 3 in 1
    + anim Hero scared for 1 track1 face/scared
    move Balloon Hero Girl by 0,-1.2 in 0.8 ease InQuad
    + sound SlideDown
    sad Hero

  # Rowing with an oar does not steer a balloon: it drifts into the flock.
  fail Oar
    appear Oar in 0.2
    anim Hero push for 1.2
    + rotate Oar to -10 in 0.6
    + sound Whoosh
    move Balloon Hero Girl Oar by 0.8,0 in 0.6
    + move Goose1 to 2.9,1.9 in 0.6 playing chase
    show BumpStars in 0.05
    + place BumpStars at 2.4,2.2
    + sound Thud
    + shake 0.12 in 0.3
    + anim Goose1 honk
    + anim Goose2 honk
    + sound Honk
    sad Hero
    + hide Oar

stage crow
  intro
    reset
    + hide Ice Balloon/Bag1 Balloon/Bag2 Goose1 Goose2
    + show Cloud1 Cloud2
    + place Balloon at 0,1.5
    + place Hero at 1.05,-1.5
    + place Girl at 0.15,-1.5
    + place Crow at 7.4,5.6 scale -0.5,0.5
    move Crow to rim in 1.6 playing fly ease OutSine
    + sound Whoosh after 1
    anim Crow caw
    + sound Caw
    anim Hero think
    + anim Crow flap for 1.6

  # A shiny spoon on the line: the Crow snatches it, drops a feather as it
  # flaps off, and the balloon rises into the clouds.
  pass FishingRod
    appear FishingRod in 0.2
    + show Glint
    + sound Sparkle
    anim Crow grab
    + sound Caw
    hide FishingRod Glint in 0.05
    + show Feather
    + place Feather at 2.8,-0.2
    anim Crow fly-off
    + move Feather to 1.0,-0.9 in 1.4 ease OutSine
    + rotate Feather to 40 in 1.4
    move Crow to away in 1.6 playing fly
    + anim Hero cheer
    + anim Girl general/win3
    show Cloud3 in 0.05
    + place Cloud3 at -3.2,-5.0
    move Balloon Hero Girl Feather by 0,3.4 in 2.4 ease InSine
    + move Cloud1 Cloud2 by 0,-4 in 2.4
    + move Cloud3 to 1.0,1.0 in 2.4
    + sound Wind
    anim Hero general/win7

  # Grabbing at it: it pecks his fingers and laughs.
  fail Palms
    anim Hero point
    anim Crow grab
    + sound Caw
    + anim Hero scared for 0.8 track1 face/scared
    show BumpStars in 0.05
    + place BumpStars at 1.6,-0.2
    + sound Squeak
    anim Crow caw
    + sound Caw
    sad Hero

  # Shooing only sends it up to the top of the balloon, where it laughs at them.
  fail Broom
    appear Broom in 0.2
    rotate Broom to 10 in 0.2
    + sound Whoosh
    rotate Broom to -30 in 0.2
    anim Crow fly-off
    + hide Broom
    jump Crow to 0.6,3.85 height 0.8 in 0.8
    anim Crow caw
    + sound Caw
    sad Hero
