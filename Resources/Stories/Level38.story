# Level 38: the dark mountain pass. The Crow flies into its stormy country; Zeraz
# pulls a hat over the eyes of its scarecrow guard, walks under falling icicles
# behind a shield, calls the eagle from the falls to fly him over a chasm, scares
# the wolves off with a drum and sends the Crow's flock after shiny buttons, and
# the Crow's fortress shows on its cliff.
use Common
save him

# Where things stand: every scene's path is at y -3 but the chasm's, at y -1.6 with
# the gap over x -0.6..2.4; the scarecrow's head is 2.46 above its foot; the
# overhang's icicles hang from y 2.6, 1.5 long; the wolves sit at x 1.8 and 3.4.
cast
  Hero    hero   skin Zeraz   at -6.5,-3     scale 0.75,0.75   order 20
  Crow    crow   skin Egg     at -7.4,5.2    scale 0.5,0.5     order 23
  Flock1  crow                at 1.0,-3      scale -0.42,0.42    order 19  hidden
  Flock2  crow                at 2.1,-3      scale -0.45,0.45  order 19  hidden
  Flock3  crow                at 3.2,-3      scale -0.42,0.42    order 19  hidden

props
  Background  sprite bg        at 0,0        order 0
  Fortress                     at 0.8,-1.0   scale 0.5,0.5   order 3   hidden
  Bolt                         at 3.6,4.4    order 4   hidden
  # the scarecrow guard
  Gate                         at 0,0        order 5
  Scarecrow                    at 1.2,-3     order 15
  Hat      sprite scarecrowhat at 1.2,2.4    order 16  hidden
  Ball                         at -1.3,-1.7  order 22  hidden
  # the icicles
  Icy                          at 0,0        order 5   hidden
  Icicle1  sprite icicle       at -0.2,2.6   order 14  hidden
  Icicle2  sprite icicle       at 1.3,2.6    order 14  hidden
  Icicle3  sprite icicle       at 2.7,2.6    order 14  hidden
  Shield                       at -1.8,-0.6  order 22  hidden
  HardHat  sprite hardhat      at -1.55,-1.05 order 22  hidden
  # the chasm
  Chasm                        at 0,0        order 5   hidden
  EagleFly                     at -7.0,4.0   scale -1,1      order 22  hidden
  Rope                         at -1.1,-0.7  order 22  hidden
  Umbrella                     at -1.25,0.35  order 22  hidden
  UmbrellaOut                  at -1.25,0.35  order 22  hidden
  # the wolves
  Ridge                        at 0,0        order 5   hidden
  Wolf1Howl  sprite wolfhowl   at 1.8,-3     order 15  hidden
  Wolf2Howl  sprite wolfhowl   at 3.4,-3     order 15  hidden
  Wolf1Snarl sprite wolfsnarl  at 1.8,-3     order 15  hidden
  Wolf2Snarl sprite wolfsnarl  at 3.4,-3     order 15  hidden
  Wolf1Run   sprite wolfrun    at 1.8,-3     scale -1,1  order 15  hidden
  Wolf2Run   sprite wolfrun    at 3.4,-3     scale -1,1  order 15  hidden
  Wolf1Happy sprite wolfhappy  at 1.8,-3     order 15  hidden
  Wolf2Happy sprite wolfhappy  at 3.4,-3     order 15  hidden
  Drum                         at -0.9,-1.9  order 22  hidden
  Meat                         at -1.0,-1.6  order 22  hidden
  # the Crow's flock
  Roost                        at 0,0        order 5   hidden
  Buttons  sprite darkpassbuttons  at -1.2,-1.6  order 22  hidden
  Net                          at -1.6,-1.4  order 22  hidden
  Dummy    sprite darkpassscarecrow  at 0.0,-2.3  order 16  hidden
  Feather                      at 2.0,3.0    order 23  hidden
  # particle effects: "show" plays one where it stands
  Rain     group               at 0,10                  hidden
    component ParticleEffect effect=Effects/Rain
  Dust     group               at 0,-3                  hidden
    component ParticleEffect effect=Effects/Dust
  Dizzy    group               at 0,-1                  hidden
    component ParticleEffect effect=Effects/Stars
  Shards   group               at 0,-1                  hidden
    component ParticleEmitter looping=false duration=0.1 rate=0 bursts=[{"time":0,"count":16}] maxParticles=20 shape=Line shapeSize=[0.6,0] direction=90 spread=150 speed=[1.5,3.5] lifetime=[0.4,0.8] size=[0.08,0.16] gravity=[0,-8] sprite=Art/Effects/sparkle.svg colors=["#FFFFFF","#CFEFFA"] sortingOrder=24
  Glint    group               at -4.4,-2.8             hidden
    component ParticleEffect effect=Effects/Sparkle
  Puff     group               at 0,-2                  hidden
    component ParticleEffect effect=Effects/SmokePuff

places
  offstage   -6.5,-3
  start      -4.2,-3
  stand      -1.8,-3
  ledge      -1.6,-1.6
  far        3.6,-1.6

# First play: thunder over black peaks; the Crow flies by with the egg, laughing.
story intro
  place Hero at offstage
  + show Rain
  + repeat Rumble 1 in 2.5 vol 0.6
  walk Hero to start in 2
  + steps in 2
  + move Crow to 7.4,5.6 in 2.6 playing fly
  + sound Caw after 1.2
  anim Hero scared for 1.0 track1 face/scared
  + show Bolt
  + hide Bolt after 0.2
  + sound Rumble
  anim Hero think

story action
  walk Hero to stand in 1.4
  + steps in 1.4
  anim Hero idle for 0.3 track1 face/angry

level intro
  anim Hero idle for 0.5
  + music Night vol 0.6
  + show Rain
  + place Hero at stand

stage guard
  intro
    reset
    + show Rain
    anim Hero surprised
    + rotate Scarecrow to -4 in 0.3
    rotate Scarecrow to 4 in 0.4
    + sound Creak
    rotate Scarecrow to 0 in 0.3
    anim Hero think

  # A hat pulled down over its button eyes: it cannot see him go by.
  pass ScarecrowHat
    show Hat in 0.05
    + place Hat at 1.2,2.4
    + sound Whoosh
    move Hat to 1.2,-0.45 in 0.6 ease OutBounce
    + anim Hero throw
    walk Hero to 4.4,-3 in 2.2
    + steps in 2.2
    + sound Creak after 0.6 vol 0.5
    cheer Hero

  # A push: the guard sways and topples onto him.
  fail PushHand
    walk Hero to 0.3,-3 in 0.6
    anim Hero push for 0.6
    rotate Scarecrow to 75 in 0.5 ease InQuad
    + anim Hero surprised track1 face/scared
    show Dust in 0.05
    + place Dust at -0.6,-3
    + sound Thud
    + shake 0.15 in 0.3
    show Dizzy in 0.05
    + place Dizzy at -0.8,-2.2
    anim Hero fall track1 face/sad

  # Creeping by: it swings round and swats him back with its stick arm.
  fail Tiptoe
    move Hero to 0.4,-3 in 1.2 playing sneak
    scale Scarecrow to -1,1 in 0.2
    + sound Creak
    rotate Scarecrow to 20 in 0.2
    + sound Whoosh
    jump Hero to -1.6,-3 height 1 in 0.6
    + anim Hero fall for 0.1
    + rotate Scarecrow to 0 in 0.3
    show Dust in 0.05
    + place Dust at -1.6,-3
    + sound Thud
    anim Hero fall track1 face/sad

  # A ball thrown to it to play fetch: the guard bats it straight back at his head.
  fail Ball
    appear Ball in 0.05
    anim Hero throw for 0.8
    + jump Ball to 0.4,-1.0 height 0.8 in 0.5 after 0.3
    + sound Whoosh after 0.3
    move Ball to -1.6,-0.2 in 0.3
    + rotate Scarecrow to 20 in 0.15
    + sound Boing
    jump Ball to -3.5,-2.85 height 1.2 in 0.6
    + show Dizzy
    + place Dizzy at -1.7,0.1
    + sound Thud
    + rotate Scarecrow to 0 in 0.3
    + anim Hero surprised track1 face/scared
    anim Hero sit for 1.4 track1 face/sad

stage icicles
  intro
    reset
    + hide Gate Scarecrow Hat
    + show Icy Icicle1 Icicle2 Icicle3 Rain
    + place Hero at start scale 0.75,0.75
    walk Hero to stand in 1.2
    + steps in 1.2
    shake Icicle2 0.05 in 0.6
    + sound Crack
    anim Hero scared for 0.8 track1 face/scared

  # A shield over his head: the icicles shatter on it as he walks under.
  pass Shield
    appear Shield in 0.2
    walk Hero to 1.2,-3 in 1.4
    + move Shield by 3.0,0 in 1.4
    + steps in 1.4
    move Icicle2 to 1.3,1.35 in 0.3 ease InQuad
    + move Icicle1 to -0.2,-1.5 in 0.4 ease InQuad
    hide Icicle1 Icicle2 in 0.05
    + show Shards
    + place Shards at 1.2,-0.1
    + sound Crack
    + shake 0.08 in 0.2
    walk Hero to 4.4,-3 in 1.4
    + move Shield by 3.2,0 in 1.4
    + steps in 1.4
    + move Icicle3 to 2.7,-1.5 in 0.4 ease InQuad after 0.9
    cheer Hero
    + hide Shield

  # A hard hat: an icicle bongs on it and he sees stars.
  fail HardHat
    appear HardHat in 0.2
    walk Hero to 1.3,-3 in 1.4
    + move HardHat by 3.1,0 in 1.4
    + steps in 1.4
    move Icicle2 to 1.3,0.8 in 0.3 ease InQuad
    hide Icicle2 in 0.05
    + show Shards Dizzy
    + place Shards at 1.3,-0.7
    + place Dizzy at 1.3,-0.5
    + sound Bell
    + shake 0.1 in 0.3
    anim Hero sit track1 face/sad

  # Running under them: they drop all round him and he slips on the ice.
  fail RunningShoes
    move Hero to 0.6,-3 in 0.6 playing run
    move Icicle1 to -0.2,-1.5 in 0.3 ease InQuad
    + move Icicle2 to 1.3,-1.5 in 0.3 ease InQuad
    + sound Crack
    hide Icicle1 Icicle2 in 0.05
    + show Shards
    + place Shards at 0.6,-2.8
    move Hero to 1.6,-3 in 0.4 ease OutQuad
    + anim Hero fall track1 face/scared
    + sound SlideDown
    show Dust in 0.05
    + place Dust at 1.6,-3
    sad Hero

stage chasm
  intro
    reset
    + hide Gate Scarecrow Hat Icy Icicle3
    + show Chasm Rain
    + place Hero at -4.2,-1.6 scale 0.75,0.75
    walk Hero to ledge in 1.2
    + steps in 1.2
    anim Hero think
    + sound Wind vol 0.6

  # The eagle from the falls answers his call and carries him over.
  pass DarkPassEagle
    anim Hero wave
    + sound Chime
    show EagleFly in 0.05
    + place EagleFly at -7.0,4.0
    move EagleFly to -1.55,0.4 in 1.4 ease OutSine
    + sound Whoosh
    move EagleFly by 5.2,0.6 in 1.6 ease InOutSine
    + move Hero by 5.2,0.6 in 1.6 ease InOutSine
    + anim Hero idle for 1.6 track1 face/happy
    + repeat Wind 1 in 1.6 vol 0.6
    move Hero to far in 0.3
    + move EagleFly to 8.0,3.6 in 1.4 ease InSine
    cheer Hero

  # A jump: he catches the far edge by his fingers and slides down to a ledge.
  fail Spring
    jump Hero to 2.0,-3.7 height 1.2 in 0.8
    + sound Boing
    anim Hero climb for 1.2 speed 0.3 track1 face/scared
    move Hero to 2.0,-4.3 in 0.6 ease InQuad
    + sound SlideDown
    sad Hero

  # The rope is too short: it drops into the dark.
  fail Rope
    appear Rope in 0.2
    anim Hero throw
    + move Rope to 1.4,-1.0 in 0.6 ease OutSine after 0.3
    + rotate Rope to 90 in 0.6 after 0.3
    move Rope to 1.2,-6.0 in 0.6 ease InQuad
    + sound SlideDown
    sad Hero

  # An umbrella to float across on: the storm blows it inside out and away.
  fail Umbrella
    appear Umbrella in 0.2
    + sound Pop
    anim Hero idle for 0.6 track1 face/happy
    + repeat Wind 1 in 0.8
    hide Umbrella in 0.05
    + show UmbrellaOut
    + sound Whoosh
    move UmbrellaOut to 3.4,5.0 in 1.2 ease InQuad
    + rotate UmbrellaOut to -200 in 1.2
    + anim Hero surprised track1 face/scared
    hide UmbrellaOut in 0.05
    sad Hero

stage wolves
  intro
    reset
    + hide Gate Scarecrow Hat Icy Icicle3 Chasm EagleFly
    + show Ridge Wolf1Howl Wolf2Howl Rain
    + place Hero at start scale 0.75,0.75
    walk Hero to stand in 1.2
    + steps in 1.2
    anim Hero scared for 1.2 track1 face/scared
    + repeat Growl 2 in 1.2

  # A drum: the boom of it sends the wolves running.
  pass Drum
    appear Drum in 0.2
    scale Drum to 1.15 in 0.15
    + sound Thud
    scale Drum to 1 in 0.15
    scale Drum to 1.15 in 0.15
    + sound Thud
    + shake 0.06 in 0.2
    scale Drum to 1 in 0.15
    hide Wolf1Howl Wolf2Howl in 0.05
    + show Wolf1Run Wolf2Run
    + sound Whoosh
    move Wolf1Run Wolf2Run by 6,0 in 1.0 ease InQuad
    + cheer Hero
    walk Hero to 4.4,-3 in 1.6
    + move Drum by 6.2,0 in 1.6
    + steps in 1.6

  # Howling back: the wolves take it as a call and come snarling.
  fail DarkPassHowl
    anim Hero cheer track1 face/surprised
    + sound Roar vol 0.6
    hide Wolf1Howl Wolf2Howl in 0.05
    + show Wolf1Snarl Wolf2Snarl
    move Wolf1Snarl to 0.0,-3 in 0.6 ease OutSine
    + move Wolf2Snarl to 1.4,-3 in 0.6 ease OutSine
    + sound Growl
    place Hero at stand scale -0.75,0.75
    move Hero to -3.4,-3 in 0.6 playing run
    sad Hero

  # Meat: they gobble it and follow him for more, and he cannot get by.
  fail Meat
    appear Meat in 0.2
    anim Hero throw
    + move Meat to 2.6,-2.9 in 0.5 ease OutSine after 0.3
    hide Wolf1Howl Wolf2Howl Meat in 0.05
    + show Wolf1Happy Wolf2Happy
    + sound Growl
    walk Hero to -0.6,-3 in 0.8
    + steps in 0.8
    move Wolf1Happy to 0.8,-3 in 0.5
    + move Wolf2Happy to 1.9,-3 in 0.5
    anim Hero surprised
    + repeat Squeak 2 in 0.8
    sad Hero

stage flock
  intro
    reset
    + hide Gate Scarecrow Hat Icy Icicle3 Chasm EagleFly Ridge Wolf1Run Wolf2Run Drum
    + show Roost Flock1 Flock2 Flock3 Rain
    + place Hero at start scale 0.75,0.75
    + place Crow at 4.4,2.6 scale -0.5,0.5
    walk Hero to stand in 1.2
    + steps in 1.2
    anim Flock1 caw
    + anim Flock2 caw
    + anim Flock3 caw
    + sound Caw
    anim Hero think

  # Shiny buttons thrown the other way: the whole flock flies off after them.
  pass DarkPassButtons
    appear Buttons in 0.2
    + place Hero at stand scale -0.75,0.75
    anim Hero throw
    + move Buttons to -4.4,-2.8 in 0.5 ease OutSine after 0.3
    show Glint in 0.05
    + sound Sparkle
    anim Flock1 fly-off
    + anim Flock2 fly-off
    + anim Flock3 fly-off
    + sound Caw
    move Flock1 to -7,1.0 in 1.4 playing fly
    + move Flock2 to -7.4,0.2 in 1.6 playing fly
    + move Flock3 to -7.2,1.8 in 1.5 playing fly
    + place Hero at stand scale 0.75,0.75
    walk Hero to 1.6,-3 in 1.4
    + steps in 1.4
    + show Fortress
    + place Fortress scale 0.05,0.05
    + scale Fortress to 0.5,0.5 in 1.4 ease OutBack
    anim Crow fly-off
    + show Bolt
    + hide Bolt after 0.2
    + sound Rumble
    move Crow to 0.95,2.2 in 1.4 playing fly
    + show Feather
    + move Feather to 1.2,-1.6 in 1.4 ease OutSine
    + rotate Feather to 60 in 1.4
    anim Hero point
    + sound Caw

  # A net: it falls over his own head and the crows laugh at him.
  fail Net
    appear Net in 0.2
    anim Hero throw
    move Net to -1.8,-2.1 in 0.3 ease InQuad
    + sound Whoosh
    anim Hero push for 1.0 track1 face/angry
    + anim Flock1 caw
    + anim Flock2 caw
    + sound Caw
    sad Hero

  # A little scarecrow: the crows hop onto it and laugh.
  fail DarkPassScarecrow
    appear Dummy in 0.2
    + sound Thud
    jump Flock1 to -0.4,-2.05 height 0.6 in 0.5
    + jump Flock2 to 0.4,-2.05 height 0.6 in 0.5
    anim Flock1 caw
    + anim Flock2 caw
    + anim Flock3 caw
    + sound Caw
    sad Hero
