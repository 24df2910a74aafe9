# Level 30: the giant's garden, where everything is huge. The girl's parachute
# brings her down beside Zeraz; the Crow flies on towards the giant's house. Zeraz
# rides a ladybird over the flower bed's wall, shelters from the giant's hose under
# a mushroom, sends the giant cat after a ball of wool and climbs the boot's lace to
# the door's keyhole, through which the Crow has gone into a toymaker's workshop.
use Common
save him

# Where things stand: the flower bed's wall rises from x 0.9 to y 0.6, a yellow
# flower's stem stands before it at x 0.4; the hose's nozzle hangs at 4.2,3 over the
# path and the mushroom's cap spreads over x -0.4..3.6 at y -0.8; the cat lies in
# wait about x 2.9 and the boot stands on x -1.2..1.0; at the door (its left edge at
# x 0.3) the boot stands on x -3.2..-0.9, its top at y -0.8, its lace down to
# -3.5,-3, and the keyhole's opening stands on 1.5,-0.7.
cast
  Hero   hero   skin Zeraz  at -3.6,-3   scale 0.7         order 20
    component SortingGroup sortingOrder=20          # he goes in through the keyhole
  Girl   hero   skin Girl   at -4.5,9    scale 0.7         order 20  hidden
  Cat    cat    at 9,-3     scale -2.2,2.2                 order 15  hidden
  Crow   crow   skin Egg    at -7,6      scale 0.5,0.5     order 24  hidden
    component SortingGroup sortingOrder=24          # so does the Crow

props
  Background  sprite bg  at 0,0                  order 0
  # the flower bed
  Bed                    at 5.4,3.5              order 8
  Bricks                 at 4.7,-1.15            order 10
  Stem                   at 0.4,-0.3             order 11
  Ladybird               at -1.7,-2.1            order 12
  LadybirdFly            at -1.7,-1.65           order 19  hidden
  Ladder                 at 0.45,-2.2   turn -8  order 12  hidden
  Parachute              at -4.5,11.72           order 21  hidden
  # the hose
  Mushroom               at 1.6,-1.2             order 22  hidden
  Hose                   at 4.2,3.0              order 13  hidden
  Spray                  at 4.2,3.0   turn 72    order 23  hidden     # its jet lands on the lawn ahead
  Leaf                   at -0.1,-1.0            order 23  hidden     # held up over his head
  LeafTorn  sprite leaftorn  at -0.1,-1.0        order 23  hidden
  # the cat
  Boot                   at -0.4,-1.9            order 22  hidden
  Wool                   at -2.2,-1.9            order 23  hidden
  Trumpet                at -2.15,-1.7           order 23  hidden
  Fish     sprite giantgardenfish  at -2.2,-1.9   order 23  hidden
  # the giant's door
  Workshop               at 1.5,0.6              order 9   hidden
  Eye                    at 1.5,1.1              order 10  hidden
  Door                   at 5.6,4.05             order 12  hidden
  Boot2      sprite boot at -2.0,-1.9            order 22  hidden
  Spring                 at -4.3,-2.85           order 19  hidden
  # particle effects: "show" plays one where it stands
  Dust     group         at 0.1,-3                           hidden
    component ParticleEffect effect=Effects/Dust
  Splash   group         at 0.9,0                            hidden
    component ParticleEffect effect=Effects/Splash
  Drips    group         at -0.6,-1.0                        hidden
    component ParticleEmitter looping=true duration=1 rate=16 maxParticles=30 shape=Line shapeSize=[0.7,0] direction=-90 spread=10 speed=[0.4,1.2] lifetime=[0.4,0.7] size=[0.1,0.18] gravity=[0,-6] sprite=Art/Effects/drop.svg colors=["#86D0EA","#4FB3D9"] sortingOrder=24
  Bump     group         at 0.6,2.6                          hidden
    component ParticleEffect effect=Effects/Stars
  Glint    group         at 1.5,0.4                          hidden
    component ParticleEffect effect=Effects/Sparkle

places
  start      -3.6,-3
  offstage   -6.5,-3
  away       6.5,-3
  girlrest   -4.5,-3
  ladybird   -1.85,-1.75    # standing on the ladybird's back
  stemfoot   0.1,-3
  cap        0.7,-3         # under the mushroom's cap
  open       -1.6,-3        # out on the open lawn
  catwait    2.9,-3
  laceroot   -3.6,-3
  boottop    -2.7,-0.8
  keyhole    1.5,-0.7
  door       -0.2,-3        # between the boot's toe and the door

# ---- the girl comes down beside him -------------------------------------------------
story intro
  show Girl Parachute in 0.05
  + place Girl at -4.5,9
  + place Parachute at -4.5,11.72
  + place Hero at start
  move Girl Parachute by 0,-12 in 3 ease OutSine
  + sound Wind
  + anim Hero surprised after 1.6
  fade Parachute to 0 in 0.4
  + show Dust
  + place Dust at girlrest
  + sound Thud
  cheer Hero
  + anim Girl general/win3
  show Crow in 0.05
  + place Crow at -7,5 scale 0.5,0.5
  move Crow to 7,6.6 in 2.4 playing fly ease InOutSine
  + sound Caw after 1
  + anim Girl point after 0.6
  anim Hero think

story action
  anim Hero point
  + anim Girl wave
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Jungle vol 0.6
  + hide Crow Parachute Dust
  + place Hero at start
  + place Girl at girlrest
  + anim Girl sit
  + show Girl

# ---- the flower bed's wall -----------------------------------------------------------
stage wall
  intro
    reset
    anim Hero point
    + sound Birds vol 0.6
    anim Hero think

  # A ladybird: he climbs on its back and it flies him over the wall.
  pass Ladybird  picture opt_giantgardenladybird
    jump Hero to ladybird height 0.8 in 0.6
    + sound Boing
    hide Ladybird in 0.05
    + show LadybirdFly
    + sound Whoosh
    move LadybirdFly Hero by 2.6,4.6 in 1.6 ease InOutSine
    + repeat Squeak 4 in 1.6 vol 0.4
    + anim Hero cheer
    move LadybirdFly Hero by 6,0.6 in 1.2 ease InSine
    + anim Girl wave

  # The stem is smooth and wet: he slides back down and lands on his bottom.
  fail Stem  picture opt_giantgardenstem
    walk Hero to stemfoot in 1.4
    + steps in 1.4
    climb Hero to 0.1,-1.6 in 1.2
    move Hero to stemfoot in 0.35 ease InQuad
    + sound SlideDown
    + anim Hero fail for 0.1
    show Dust in 0.05
    + sound Thud
    anim Hero sit track1 face/sad

  # A ladder: from its top the wall is still far over his head.
  fail Ladder
    appear Ladder in 0.3
    + sound Thud
    walk Hero to 0.15,-3 in 1.3
    + steps in 1.3
    climb Hero to 0.4,-2.0 in 1
    + repeat StepWood 3 in 1
    anim Hero wave
    + anim Girl idle for 1.2 track1 face/sad
    sad Hero

# ---- the giant's hose -----------------------------------------------------------------
stage hose
  intro
    reset
    + hide Bricks Bed Stem Ladybird LadybirdFly Girl
    + show Hose Spray Mushroom
    + place Hero at offstage
    walk Hero to open in 1.6
    + steps in 1.6
    + repeat Waves 1 in 1.6 vol 0.4
    rotate Spray to 50 in 0.8 ease InOutSine
    + anim Hero surprised
    rotate Spray to 70 in 0.8 ease InOutSine
    anim Hero think

  # Under the mushroom's cap the water only drums on the top, and the giant turns
  # the hose off.
  pass Mushroom  picture opt_giantgardenmushroom
    walk Hero to cap in 1
    + steps in 1
    rotate Spray to 42 in 0.6 ease InOutSine
    + scale Spray to 0.72,1 in 0.6
    show Splash in 0.05
    + place Splash at 0.9,0.2
    + sound Splash
    anim Hero idle for 1.2 track1 face/happy
    + repeat Drip 3 in 1.2
    hide Spray Splash in 0.05
    cheer Hero
    walk Hero to away in 1.8
    + steps in 1.8

  # A leaf over his head: the jet rips straight through it.
  fail Leaf  picture opt_giantgardenleaf
    appear Leaf in 0.2
    + sound Pop
    rotate Spray to 43 in 0.5 ease InOutSine
    show Splash in 0.05
    + place Splash at -0.4,-0.6
    + sound Splash
    + hide Leaf
    + show LeafTorn
    + place LeafTorn at -0.1,-1.0
    show Drips in 0.05
    + place Drips at -1.6,-1.0
    anim Hero surprised
    + hide LeafTorn after 0.6
    sad Hero

  # Running for it: the jet follows him and knocks him over, dripping.
  fail Sneakers
    move Hero to -0.2,-3 in 0.6 playing run
    + rotate Spray to 56 in 0.6
    + scale Spray to 0.9,1 in 0.6
    show Splash in 0.05
    + place Splash at -0.2,-1.8
    + sound Splash
    jump Hero to -1.2,-3 height 0.4 in 0.5
    + anim Hero fall
    show Drips in 0.05
    + place Drips at -1.2,-2.4
    anim Hero sit track1 face/sad

# ---- the giant cat -------------------------------------------------------------------
stage cat
  intro
    reset
    + hide Hose Spray Mushroom Drips
    + show Boot Cat
    + place Hero at offstage
    + place Cat at 9,-3 scale -2.2,2.2
    move Cat to catwait in 1.6 playing walk
    + walk Hero to start in 1.6
    + steps in 1.6
    anim Cat react
    + sound Growl
    + anim Hero scared for 0.8
    anim Hero think
    + anim Cat idle for 1.6

  # A ball of wool thrown over the cat: it bounds away after it.
  pass Wool  picture opt_giantgardenwool
    appear Wool in 0.2
    anim Hero throw
    + jump Wool to 7.2,-2.6 height 3.5 in 1 after 0.3
    + rotate Wool to -360 in 1 after 0.3
    + sound Whoosh after 0.3
    place Cat scale 2.2,2.2
    + anim Cat react
    move Cat to 10,-3 in 1.2 playing walk speed 1.6
    + sound Squeak after 0.4
    cheer Hero
    walk Hero to away in 2.4
    + steps in 2.4

  # Hiding in the boot: the cat paws it over and he tumbles out at its feet.
  fail Boot  picture opt_giantgardenboot
    walk Hero to -1.5,-3 in 0.5
    jump Hero to -0.95,-2.45 height 1.8 in 0.6
    + sound Whoosh
    move Cat to 1.9,-3 in 1 playing walk
    anim Cat react
    + rotate Boot to 25 in 0.3 ease OutBack
    + sound Thud
    jump Hero to -2.3,-3 height 0.8 in 0.6
    + anim Hero fall
    + rotate Boot to 0 in 0.4 after 0.3
    show Dust in 0.05
    + place Dust at -2.3,-3
    anim Hero scared for 0.8 track1 face/scared
    sad Hero

  # A little fish: the giant cat snaps it up in one gulp and comes for more.
  fail Fish  picture opt_giantgardenfish
    appear Fish in 0.2
    jump Fish to 0.3,0.1 height 1.2 in 0.7 after 0.3
    + anim Hero throw
    + rotate Fish to -200 in 0.7 after 0.3
    + sound Whoosh after 0.3
    hide Fish in 0.05
    + anim Cat react
    + sound Pop
    anim Hero surprised
    + anim Cat idle for 0.6
    move Cat to 2.7,-3 in 0.4 playing walk
    + sound Growl
    + anim Hero scared for 0.8 track1 face/scared
    move Hero to -4.2,-3 in 0.5 playing run
    sad Hero

  # A toot on the trumpet: the cat gets cross and pounces.
  fail Trumpet
    appear Trumpet in 0.2
    anim Hero idle for 0.6 track1 face/happy
    + sound Honk
    hide Trumpet in 0.05
    + anim Cat react
    + sound Growl
    jump Cat to 0.4,-3 height 1.6 in 0.6
    show Dust in 0.05
    + place Dust at 0.4,-3
    + sound Thud
    + shake 0.12 in 0.3
    move Hero to -4.2,-3 in 0.6 playing run
    anim Hero scared for 0.8 track1 face/scared
    sad Hero

# ---- the giant's door ----------------------------------------------------------------
stage door
  intro
    reset
    + hide Boot Cat Wool
    + show Door Workshop Boot2
    + place Hero at offstage
    + show Crow
    + place Crow at -7,3 scale 0.5,0.5
    + order Crow 24
    walk Hero to -4.3,-3 in 1.4
    + steps in 1.4
    + move Crow to 1.5,0.6 in 1.6 playing fly ease InOutSine
    scale Crow to 0.12 in 0.5
    + order Crow 11
    + sound Caw
    + anim Hero point
    hide Crow in 0.05
    anim Hero think

  # Up the boot's lace, from its top into the keyhole, and through.
  pass Shoelace  picture opt_giantgardenshoelace
    walk Hero to laceroot in 0.5
    + steps in 0.5
    climb Hero to -3.25,-1.4 in 1.4
    + repeat Step 4 in 1.4
    jump Hero to boottop height 0.4 in 0.4
    jump Hero to keyhole height 1.2 in 1
    + sound Whoosh
    cheer Hero
    + show Glint
    move Hero to 1.5,0.1 in 0.8
    + order Hero 11
    + scale Hero to 0.3 in 0.8
    + fade Hero to 0 in 0.8 after 0.2
    + sound Magic
    anim Hero idle for 0.3
    + sound Caw

  # Jumping for the knob: he bumps the door and drops to the grass.
  fail Spring
    appear Spring in 0.2
    + sound Boing
    jump Hero to 0.6,2.4 height 2 in 1
    + anim Hero surprised
    show Bump in 0.05
    + place Bump at 0.7,3.0
    + sound Thud
    fall Hero to door in 0.6
    show Dust in 0.05
    + place Dust at door
    sad Hero

  # Knocking: the door shakes, a huge eye looks out, and he runs for it.
  fail Knuckles
    walk Hero to door in 1.4
    + steps in 1.4
    anim Hero push for 0.8
    + repeat Knock 1 in 0.8
    + shake Door 0.08 in 0.8
    show Eye in 0.05
    + sound Growl
    anim Hero surprised
    move Hero to -4.3,-3 in 0.8 playing run
    anim Hero scared for 0.8 track1 face/scared
    sad Hero
