# Level 32: the wizard's library. The book from the toymaker's workshop opens onto a
# library at night, and Zeraz tumbles out of it after the Crow: he nets the flying
# books, calls the runaway ladder back with a magnet, sends the wizard's cat after a
# toy mouse, opens the chained spell book with the feather key and pours the blue
# potion on its blank page: the map shows the royal castle, and the Crow flies off
# towards it.
use Common
save him

# Each stage is a corner of the library, shown under the screen fade. The floor is
# y -3; the bookcase's top is at y 1.6, its rail at 1.1.
cast
  Hero   hero   skin Zeraz  at -3,-3
  Cat    cat    anim sleep  at 0.9,-3    scale 0.9,0.9     order 19   hidden
  Crow   crow   skin Egg    at -9.5,5.6  scale 0.5,0.5     order 23

# Pictures stand where their centres are; the notes give where they touch down.
props
  Background  sprite bg          at 0,0                      order 0
  Portal                         at -3,-2.3                  order 11   hidden   # foot -3
  # the flying books
  Book1       sprite bookred     at 0.4,-0.4                 order 21
  Book2       sprite bookblue    at 1.7,0.5                  order 21
  Book3       sprite bookgreen   at 2.9,-0.9                 order 21
  Net                            at -2.0,-1.1   turn -20     order 22   hidden
  Umbrella                       at -2.6,-0.4                order 22   hidden
  Broom                          at -2.1,-1.4   turn -20     order 22   hidden
  # the rolling ladder
  Bookcase                       at 3.6,-0.7                 order 10   hidden   # top 1.6
  Ladder                         at 5.2,-0.86                order 11   hidden   # foot -3, hooks on the rail
  Magnet                         at 1.5,-1.3    turn 90      order 22   hidden
  Rope                           at 0.3,-1.2                 order 22   hidden
  Spring                         at 0.9,-2.55                order 19   hidden
  FallBook1   sprite fallbook1   at 1.0,1.9                  order 22   hidden
  FallBook2   sprite fallbook2   at 1.6,2.1     turn 20      order 22   hidden
  # the wizard's cat
  ToyMouse                       at -2.3,-2.74               order 21   hidden
  Saucer                         at -0.5,-2.89               order 21   hidden
  # the spell book
  Lectern                        at 0.8,-1.95                order 10   hidden   # its rest at -1.0
  BookLocked                     at 0.8,-0.68                order 11   hidden
  BookBlank                      at 0.8,-0.65                order 11   hidden
  BookMap                        at 0.8,-0.65                order 12   hidden
  FeatherKey  sprite libraryfeatherkey  at -0.5,-1.0         order 22   hidden
  Fork        sprite libraryfork        at -0.5,-1.0  turn -60  order 22  hidden
  Hammer                         at -0.6,-0.6   turn 40      order 22   hidden
  # the potions
  Table                          at -2.4,-2.51               order 10   hidden   # top -2.02
  Blue                           at -3.0,-1.66               order 12   hidden
  Red                            at -2.6,-1.66               order 12   hidden
  Green                          at -2.2,-1.66               order 12   hidden
  Yellow                         at -1.8,-1.66               order 12   hidden
  Frog                           at 0.8,-0.7                 order 13   hidden
  # particle effects: "show" plays one where it stands
  Poof        group   at -3,-2.4                             hidden
    component ParticleEffect effect=Effects/Sparkle
  Ouch        group   at -2.6,0   scale 0.6                  hidden
    component ParticleEffect effect=Effects/Stars
  Bump        group   at -1.5,-3                             hidden
    component ParticleEffect effect=Effects/Dust
  Zap         group   at 0.7,-1.0                            hidden
    component ParticleEffect effect=Effects/FireSparks
  Soot        group   at -1.0,-1.2                           hidden
    component ParticleEffect effect=Effects/SmokePuff
  Glow        group   at 0.8,-0.9                            hidden
    component ParticleEffect effect=Effects/Sparkle
  Drops       group   at 0.6,-0.3                            hidden
    component ParticleEmitter looping=false duration=0.5 rate=16 maxParticles=10 shape=Point direction=-90 spread=12 speed=[0.4,0.8] lifetime=[0.4,0.6] size=[0.12,0.18] gravity=[0,-6] sprite=Art/Effects/drop.svg colors=["#7FB6F0","#C9E2FF"] sortingOrder=24
  PinkPuff    group   at 0.2,-0.4                            hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":22}] maxParticles=24 shape=Circle shapeSize=[0.5,0.5] direction=90 spread=360 speed=[0.6,1.6] lifetime=[0.9,1.4] size=[0.5,0.9] gravity=[0,0.6] sprite=Art/Effects/puff.svg colors=["#F4A6C0","#F7C2D6","#E889AE"] sortingOrder=24
  YellowPuff  group   at -1.0,-2.0                           hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=20 shape=Circle shapeSize=[0.5,0.5] direction=90 spread=360 speed=[0.5,1.4] lifetime=[0.8,1.2] size=[0.4,0.8] gravity=[0,0.6] sprite=Art/Effects/puff.svg colors=["#F7D774","#FBE7A6","#EBC24A"] sortingOrder=24
  GreenPuff   group   at 0.8,-0.4                            hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":18}] maxParticles=20 shape=Circle shapeSize=[0.4,0.4] direction=90 spread=360 speed=[0.5,1.4] lifetime=[0.8,1.2] size=[0.4,0.8] gravity=[0,0.6] sprite=Art/Effects/puff.svg colors=["#8CCB5E","#B7E08F","#5FA347"] sortingOrder=24

places
  start      -3,-3
  entry      -3.2,-3         # where each later corner begins
  desk       -1.0,-3         # before the lectern
  sill       0.9,2.3         # the window's sill

story intro
  show Portal Poof in 0.05
  + place Hero at -3,-2.5
  + hide Hero
  + sound Magic
  + move Crow to 9.5,5.2 in 3 playing fly ease InOutSine
  + sound Caw after 1.2
  wait 0.6
  show Hero in 0.05
  jump Hero to start height 1.2 in 0.6
  + sound Whoosh
  anim Hero surprised
  + hide Portal after 0.4
  anim Hero think

story action
  anim Hero point
  cheer Hero

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + place Hero at start

# ---- the flying books -------------------------------------------------------------------
snippet flap in $time
  scale Book1 Book2 Book3 to 1,0.55 in $time
  + sound Whoosh vol 0.4
  scale Book1 Book2 Book3 to 1,1 in $time

stage books
  intro
    reset
    + hide Portal Poof
    flap in 0.15
    flap in 0.15
    anim Hero think
    + shake Book1 0,0.15 in 1.6 vibrato 4
    + shake Book2 0,0.15 in 1.6 vibrato 5
    + shake Book3 0,0.15 in 1.6 vibrato 3

  # One sweep of the net and the books are caught: on he goes.
  pass Net fade
    appear Net in 0.2
    + sound Pop
    walk Hero to -1.6,-3 in 0.5
    + move Net to -0.7,-1.2 in 0.5
    rotate Net to -80 in 0.4
    + move Book1 Book2 Book3 to 0.2,-0.8 in 0.4 ease InQuad
    + scale Book1 Book2 Book3 to 0.4 in 0.4
    + sound Whoosh
    hide Book1 Book2 Book3 in 0.05
    + rotate Net to -20 in 0.3
    shake Net 0.08,0.08 in 0.8 vibrato 14
    + cheer Hero
    + repeat Whoosh 2 in 0.8 vol 0.4
    walk Hero to 6.6,-3 in 2
    + move Net to 8.6,-1.2 in 2
    + steps in 2

  # An umbrella keeps off only what comes from above: the books fly in under it.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    move Book1 to -2.0,-0.8 in 0.5 ease InQuad
    + move Book2 to -1.9,0.2 in 0.7 ease InQuad
    + sound Whoosh
    show Ouch in 0.05
    + place Ouch at -2.8,-0.2
    + sound Thud
    + anim Hero surprised
    move Hero Umbrella by -0.9,0 in 0.3
    + shake 0.1 in 0.3
    anim Hero sit track1 face/sad
    + hide Umbrella

  # Shooing with a broom only makes them cross: they chase him back.
  fail Broom
    appear Broom in 0.2
    rotate Broom to -60 in 0.2
    + sound Whoosh
    rotate Broom to -10 in 0.2
    + hide Broom after 0.15
    place Hero at start scale -1,1 in 0.05
    move Hero to -4.0,-3 in 0.8 playing run
    + move Book1 to -3.4,-0.2 in 0.8 ease InOutSine
    + move Book2 to -4.1,0.9 in 0.9 ease InOutSine
    + move Book3 to -3.0,-1.4 in 1 ease InOutSine
    + repeat Whoosh 2 in 0.9
    anim Hero scared for 1 track1 face/scared
    + shake Book1 0.12,0.12 in 1 vibrato 8
    + shake Book3 0.12,0.12 in 1 vibrato 8
    sad Hero

# ---- the rolling ladder -------------------------------------------------------------------
stage ladder
  intro
    reset
    + hide Book1 Book2 Book3
    + show Bookcase Ladder
    + place Hero at entry
    + place Ladder at 1.9,-0.86
    walk Hero to 0.9,-3 in 1.2
    + steps in 1.2
    anim Hero push
    + move Ladder to 5.2,-0.86 in 1 ease OutSine after 0.3
    + sound Creak after 0.3
    anim Hero think

  # A magnet pulls the iron ladder back and holds it still: up he climbs.
  pass Magnet fade
    appear Magnet in 0.2
    + sound Sparkle
    move Ladder to 2.3,-0.86 in 1 ease InOutSine
    + sound Creak
    hide Magnet in 0.05
    + sound Knock
    walk Hero to 2.3,-3 in 0.5
    + steps in 0.5
    climb Hero to 2.3,-0.4 in 1.6
    + steps in 1.6
    jump Hero to 3.3,1.6 height 0.5 in 0.5
    cheer Hero
    walk Hero to 6.6,1.6 in 1.4
    + steps in 1.4

  # A rope brings it back too fast: it rolls into him.
  fail Rope
    appear Rope in 0.2
    move Rope to 4.9,-1.4 in 0.5 ease OutSine
    + anim Hero throw
    + sound Whoosh
    anim Hero pull
    + move Rope to 0.5,-1.3 in 0.6 ease InQuad
    + move Ladder to 1.6,-0.86 in 0.6 ease InQuad
    + sound Creak
    show Ouch in 0.05
    + place Ouch at 0.5,0
    + hide Rope
    + sound Thud
    move Hero to -0.6,-3 in 0.3
    + shake 0.12 in 0.3
    anim Hero sit track1 face/sad

  # A spring gets him to the top only by his fingertips; he drops, and books with him.
  fail Spring
    appear Spring in 0.2
    jump Hero to 0.9,-1.2 height 1 in 0.6
    + sound Boing
    anim Hero climb for 0.6
    fall Hero to 0.9,-3 in 0.4
    + show FallBook1 FallBook2
    + move FallBook1 to 1.0,-0.4 in 0.5 ease InQuad
    + move FallBook2 to 0.7,-0.2 in 0.55 ease InQuad
    + hide Spring
    show Ouch in 0.05
    + place Ouch at 0.9,0
    + sound Thud
    + show Bump
    + place Bump at 0.9,-3
    move FallBook1 to 1.6,-2.7 in 0.3
    + move FallBook2 to 0.1,-2.7 in 0.3
    + rotate FallBook1 to 90 in 0.3
    + rotate FallBook2 to -90 in 0.3
    anim Hero sit track1 face/sad

# ---- the wizard's cat ----------------------------------------------------------------------
stage cat
  intro
    reset
    + hide Bookcase Ladder
    + show Cat
    + place Hero at entry
    anim Hero think
    + repeat Snore 1 in 2 vol 0.6

  # A wind-up mouse scurries off: the cat wakes and chases it away.
  pass ToyMouse picture opt_librarymouse fade
    appear ToyMouse in 0.2
    + sound Squeak
    move ToyMouse to 7.5,-2.74 in 1.6
    + repeat Squeak 3 in 1.2
    + anim Cat react after 0.5
    move Cat to 8,-3 in 1.2 playing walk speed 2
    + cheer Hero
    walk Hero to 6.6,-3 in 2
    + steps in 2

  # Tiptoeing past it, he treads on its tail.
  fail Tiptoe
    move Hero to -0.3,-3 in 1.4 playing sneak
    anim Cat react
    + sound Growl
    + anim Hero surprised
    jump Hero to -2.6,-3 height 0.6 in 0.5
    anim Cat react
    + sound Growl
    anim Hero sit track1 face/scared

  # Milk wakes it, and it wants more: it sits in the way, licking its lips.
  fail Milk picture opt_librarymilk
    appear Saucer in 0.2
    anim Cat react
    place Cat scale -0.9,0.9 in 0.05
    move Cat to 0.4,-3 in 0.5 playing walk
    anim Cat idle for 1.2
    + hide Saucer after 0.8
    + repeat Squeak 2 in 1
    anim Cat react
    + sound Growl
    sad Hero

# ---- the spell book ------------------------------------------------------------------------
stage lock
  intro
    reset
    + hide Cat
    + show Lectern BookLocked
    + place Hero at entry
    walk Hero to desk in 1.2
    + steps in 1.2
    anim Hero think

  # The lock's keyhole is a feather: the feather key opens it.
  pass FeatherKey picture opt_libraryfeatherkey
    appear FeatherKey in 0.2
    + sound Pop
    move FeatherKey to 0.7,-1.0 in 0.5
    + anim Hero push
    hide BookLocked FeatherKey in 0.05
    + show BookBlank Glow
    + sound Magic
    cheer Hero

  # A fork in a wizard's lock: it sparks, and he is singed.
  fail Fork picture opt_libraryfork
    appear Fork in 0.2
    move Fork to 0.55,-1.0 in 0.4
    + anim Hero push
    show Zap Soot in 0.05
    + sound Crack
    + hide Fork
    anim Hero surprised
    + shake Hero 0.1,0 in 0.6 vibrato 20
    anim Hero sit track1 face/sad

  # The hammer bounces off the lock and bumps his head.
  fail Hammer
    appear Hammer in 0.2
    rotate Hammer to -40 in 0.2
    + move Hammer to 0.4,-0.8 in 0.2
    + sound Knock
    rotate Hammer to 60 in 0.3
    + move Hammer to -1.1,0.2 in 0.3
    show Ouch in 0.05
    + place Ouch at -1.0,0.1
    + hide Hammer
    + sound Thud
    anim Hero sit track1 face/sad

# ---- the potion ----------------------------------------------------------------------------
snippet pour $potion
  move $potion to -2.2,0.9 in 0.3
  + anim Hero point
  move $potion to 0.5,0.1 in 0.4
  rotate $potion to -110 in 0.3
  + show Drops
  + sound Drip

stage potion
  intro
    reset
    + hide BookLocked
    + show Lectern BookBlank Table Blue Red Green Yellow
    + place Hero at desk
    + place Crow at 9.5,4.5 scale -0.5,0.5
    move Crow to sill in 1.2 playing fly
    + sound Caw after 0.6
    anim Crow caw
    + anim Hero think

  # The blue potion wakes the map: the royal castle, and the Crow flies to it.
  pass Blue picture opt_librarybluepotion
    pour Blue
    hide Blue BookBlank in 0.05
    + show BookMap Glow
    + sound Magic
    move BookMap Glow to 0.8,0.6 in 0.8 ease OutBack
    + scale BookMap to 1.6 in 0.8 ease OutBack
    + zoom -2 in 0.8
    + anim Hero surprised
    anim Crow fly-off
    + sound Caw
    move Crow to 9.5,6.8 in 1.4 playing fly
    + anim Hero point
    cheer Hero

  # The red one bursts into pink smoke over him.
  fail Red picture opt_libraryredpotion
    pour Red
    hide Red in 0.05
    + show PinkPuff
    + sound Pop
    anim Hero surprised
    + anim Crow caw
    + sound Caw
    sad Hero

  # The green one turns out a frog that hops onto his head.
  fail Green picture opt_librarygreenpotion
    pour Green
    hide Green in 0.05
    + show GreenPuff Frog
    + sound Pop
    jump Frog to -1.0,0.0 height 0.8 in 0.6
    + anim Hero surprised
    + sound Boing
    anim Hero idle for 1 track1 face/sad
    + jump Frog to -1.0,0.0 height 0.3 hops 2 in 1
    + repeat Squeak 2 in 1
    sad Hero

  # The yellow one puffs over him and shrinks him to a mouse's size for a moment.
  fail Yellow picture opt_libraryyellowpotion
    pour Yellow
    hide Yellow in 0.05
    + show YellowPuff
    + sound Pop
    scale Hero to 0.35 in 0.4 ease InBack
    + sound SlideDown
    + anim Hero surprised
    anim Hero scared for 1 track1 face/scared
    + repeat Squeak 2 in 1
    + anim Crow caw
    + sound Caw
    scale Hero to 1 in 0.4 ease OutBack
    + sound SlideUp
    sad Hero
