# Level 33: the royal court. The map showed the castle; the girl needs the king's
# help. She shows the guards the king's seal, rolls the carpet out over the
# slippery marble, brings the hungry king a cake and wins his sceptre back from
# his dog with a bone; the king shows her the dungeon on his map, and the Crow,
# perched on the chandelier, flies off.
use Common
save her

# The guards stand a step back, by the arch; the king sits on his throne.
cast
  Girl    hero   skin Girl        at -4.4,-3      scale 0.8           order 20
  King    court  skin CourtKing   anim sit  at 3.85,-1.95  scale -0.95,0.95  order 12
  Guard1  court  skin CourtGuard  at -3.25,-2.75  scale -0.85,0.85    order 17
  Guard2  court  skin CourtGuard  at -2.15,-2.75  scale -0.85,0.85    order 17
  Dog     dog                     at 6.8,-3.05    scale -0.6,0.6      order 21
  Crow    crow                    at 0.4,6.1      scale -0.5,0.5      order 5

# Pictures are centred on where they stand (a spear on its butt, the carpet on
# its left end), so they turn and unroll about that point.
props
  Background  sprite bg  at 0,0                   order 0
  Throne                 at 3.9,-2.8              order 11
  Table                  at 2.4,-2.85             order 13
  Plate                  at 2.4,-1.85             order 14
  Carpet                 at -1.4,-3.0   scale 0.15,1  order 10
  Roll                   at -0.98,-2.75           order 15
  Spear1    sprite spear at -3.45,-2.95           order 19
  Spear2    sprite spear at -1.95,-2.95           order 19
  Sceptre                at 3.3,-2.2              order 16
  Letter    sprite courtletter  at -3.55,-1.75    order 23  hidden
  Coin                   at -3.6,-1.75            order 23  hidden
  Skates    sprite rollerskates  at -1.95,-2.9    order 21  hidden
  Socks                  at -1.95,-2.9            order 21  hidden
  Cake                   at 1.85,-1.75            order 23  hidden
  Book                   at 1.85,-1.7             order 23  hidden
  Lemon    sprite courtlemon  at 1.85,-1.75       order 23  hidden
  Note1     sprite note  at 1.0,-0.6              order 23  hidden
  Note2     sprite note  at 1.6,-0.3              order 23  hidden
  Zzz                    at 3.2,0.5               order 23  hidden
  Bone                   at 0.8,-1.75             order 23  hidden
  Ball                   at 0.8,-1.75             order 23  hidden
  Map                    at 2.0,2.0               order 24  hidden
  Feather                at 0.4,5.6               order 24  hidden
  BumpStars  group       at 2.0,-1.6                         hidden
    component ParticleEffect effect=Effects/Stars
  Dust       group       at 0,-3.0                           hidden
    component ParticleEffect effect=Effects/Dust
  Glint      group       at -3.55,-1.75                      hidden
    component ParticleEffect effect=Effects/Sparkle

places
  offstage   -6.8,-3
  start      -4.4,-3
  gate       -4.1,-3
  hall       -2.0,-3
  king       1.35,-3
  perch      0.4,6.1
  mouthleft  2.46,-2.3

# First play: the Crow flies into the throne room and perches on the chandelier,
# laughing; the king glowers up at it, and the girl comes in.
story intro
  place Crow at -7.2,8.4
  + hide Girl
  move Crow to perch in 2.4 playing fly ease OutSine
  + sound Whoosh after 1.4
  anim Crow caw
  + sound Caw
  + anim King sit for 1.2 track1 face/angry
  show Girl in 0.05
  + place Girl at offstage
  walk Girl to start in 1.6
  + steps in 1.6
  anim Girl point
  + anim Crow idle for 1

story action
  anim Girl wave
  anim Girl idle for 0.2

level intro
  anim Girl idle for 0.5
  + music Festive vol 0.55
  + show Girl
  + place Girl at start
  + place Crow at perch

# The guards cross their spears in front of her.
stage guards
  intro
    reset
    walk Girl to gate in 0.6
    + steps in 0.6
    rotate Spear1 to -25 in 0.3 ease OutBack
    + rotate Spear2 to 25 in 0.3 ease OutBack
    + sound Thud after 0.2
    + anim Guard1 idle for 1.2 track1 face/angry
    + anim Guard2 idle for 1.2 track1 face/angry
    anim Girl think

  # The king's seal: the guards lift their spears and wave her through.
  pass Letter picture opt_courtletter
    appear Letter in 0.05
    + place Glint at -3.55,-1.75
    + show Glint
    anim Girl point
    + sound Sparkle
    anim Guard1 surprised
    + anim Guard2 surprised
    rotate Spear1 Spear2 to 0 in 0.4 ease OutSine
    + hide Letter Glint after 0.3
    + sound Whoosh
    anim Guard1 wave
    + anim Guard2 wave
    walk Girl to hall in 1.6
    + steps in 1.6

  # A coin: the guard pockets it gladly and still sends her away.
  fail Coin
    appear Coin in 0.05
    anim Girl point
    + sound Coin after 0.3
    move Coin to -3.45,-1.85 in 0.3
    hide Coin in 0.05
    anim Guard1 idle for 0.8 track1 face/happy
    anim Guard1 point track1 face/angry
    + anim Guard2 idle for 1 track1 face/angry
    sad Girl

  # Running at them: she bumps into the spears and they lift her back out.
  fail Sneakers
    move Girl to -3.75,-3 in 0.35 playing run
    show BumpStars in 0.05
    + place BumpStars at -3.2,-1.4
    + sound Thud
    + shake 0.1 in 0.3
    move Girl Spear1 Spear2 by 0,0.9 in 0.5 ease OutSine
    + anim Girl scared for 1.1 track1 face/scared
    + sound SlideUp
    move Girl to start in 0.6 ease InOutSine
    + move Spear1 Spear2 by 0,-0.9 in 0.6
    anim Girl sit for 0.3
    + show Dust
    + place Dust at -4.4,-3
    + sound Thud
    anim Girl sit for 1 track1 face/sad

# The marble floor is slippery: one step and she wobbles.
stage floor
  intro
    reset
    + hide Dust
    move Girl to -1.75,-3 in 0.4 playing walk
    rotate Girl to -8 in 0.15
    + sound Squeak
    rotate Girl to 8 in 0.2
    + anim Girl scared for 0.6 track1 face/scared
    rotate Girl to 0 in 0.15
    move Girl to hall in 0.4 playing walk
    anim Girl think

  # The rolled carpet: a push, and it unrolls all the way to the throne.
  pass Unroll picture opt_courtcarpet
    anim Girl push
    move Roll by 0.6,0 in 0.4
    + rotate Roll to -100 in 0.4
    + scale Carpet to 1,1 in 1.6
    + scale Roll to 0.4 in 1.6
    + sound Whoosh
    move Roll by 0.6,0.05 in 0.4
    + rotate Roll to -200 in 0.4
    move Roll by 0.6,0.05 in 0.4
    + rotate Roll to -300 in 0.4
    move Roll by 0.58,0.05 in 0.4
    + rotate Roll to -400 in 0.4
    hide Roll in 0.05
    walk Girl to king in 1.8
    + steps in 1.8
    anim Girl idle for 0.2 track1 face/happy

  # Roller skates: she whizzes off, can't stop, and crashes into the king's table.
  fail Rollerskates
    appear Skates in 0.05
    move Girl Skates by 0.45,0 in 0.3 ease InQuad
    + anim Girl scared for 1.1 track1 face/scared
    + sound SlideUp
    jump Girl to -0.55,-3 height 0.7 in 0.35
    + jump Skates to -0.55,-2.9 height 0.7 in 0.35
    move Girl Skates by 2.05,0 in 0.4
    rotate Table to -50 in 0.25
    + show BumpStars
    + place BumpStars at 2.0,-1.6
    + jump Plate to 3.3,-2.95 height 1.2 in 0.7
    + rotate Plate to 200 in 0.7
    + sound Thud
    + shake 0.15 in 0.3
    + anim King sit for 0.8 track1 face/surprised
    anim Girl fall
    + move Skates by -0.4,0 in 0.3
    anim King sit for 1.2 track1 face/angry

  # Socks: she slides, spins round and lands on her bottom.
  fail Socks
    appear Socks in 0.05
    hide Socks in 0.2
    move Girl to -1.75,-3 in 0.4 ease InQuad
    + anim Girl general/win6
    + sound SlideUp
    rotate Roll to -20 in 0.15
    + move Girl to -2.5,-3 in 0.3 ease OutQuad
    + anim Girl sit for 0.3
    + show Dust
    + place Dust at -2.4,-3
    + show BumpStars
    + place BumpStars at -2.3,-1.6
    rotate Roll to 0 in 0.15
    + sound Thud
    anim Girl sit for 1.2 track1 face/sad

# The king is grumpy: his tummy rumbles and his plate is empty.
stage king
  intro
    reset
    + hide Dust BumpStars
    anim King sit for 1.2 track1 face/angry
    + sound Growl after 0.3
    anim King sit for 1.2 track1 point
    + sound Growl
    anim Girl think

  # A cake: he eats it all up and smiles.
  pass Cake
    appear Cake in 0.05
    + anim Girl point
    move Cake to 2.4,-1.55 in 0.6 ease OutSine
    anim King sit for 0.6 track1 face/happy
    scale Cake to 0.5 in 0.5
    + sound Pop
    scale Cake to 0.01 in 0.5
    + sound Pop
    hide Cake in 0.05
    anim King sit for 1.2 track1 face/happy
    + cheer Girl

  # A joke book: he yawns and nods off.
  fail Book
    appear Book in 0.05
    anim Girl think
    + sound Chime
    anim King sit for 0.8 track1 face/surprised
    anim King sleep for 2.2
    + show Zzz
    + sound Snore
    + hide Book after 0.6
    sad Girl

  # A dance: he frowns and waves her away.
  fail Note
    anim Girl general/win6
    + show Note1 Note2
    + move Note1 by 0,1.4 in 1.2
    + move Note2 by 0,1.2 in 1.2
    + sound Chime
    hide Note1 Note2 in 0.05
    anim King sit for 1.2 track1 face/angry
    anim King sit for 1.2 track1 point
    + sound Growl
    sad Girl

  # A lemon: one bite and his face screws up; he tosses it over his shoulder.
  fail Lemon picture opt_courtlemon
    appear Lemon in 0.05
    + anim Girl point
    move Lemon to 2.4,-1.55 in 0.6 ease OutSine
    anim King sit for 0.5 track1 face/happy
    scale Lemon to 0.8,0.7 in 0.2
    + sound Pop
    anim King sit for 1.2 track1 face/scared
    + shake King 0.05 in 0.8
    + sound Squeak
    jump Lemon to 5.2,-2.9 height 1.6 in 0.7
    + rotate Lemon to 200 in 0.7
    + anim King sit for 0.7 track1 face/angry
    + sound Thud after 0.5
    anim King sit for 1 track1 point
    + sound Growl
    + hide Lemon
    sad Girl

# The king's dog runs off with his sceptre and turns round to tease her.
stage dog
  intro
    reset
    + hide Zzz
    + place Dog at 6.8,-3.05 scale -0.6,0.6
    move Dog to 4.15,-3.05 in 1 playing walk speed 1.6
    place Sceptre at mouthleft
    + sound Pop
    + anim King sit for 0.8 track1 face/surprised
    move Dog to -0.6,-3.05 in 1.6 playing walk speed 1.6
    + move Sceptre to -1.44,-2.3 in 1.6
    + place Girl at king scale -0.8,0.8
    place Dog at -0.6,-3.05 scale 0.6,0.6
    + place Sceptre at 0.24,-2.3
    anim Dog react
    + sound Growl
    + anim King sit for 1.2 track1 face/sad
    anim Girl think

  # A bone: the dog swaps it for the sceptre; the king shows her the dungeon on
  # his map, and the Crow flies off.
  pass Bone
    appear Bone in 0.05
    anim Girl point
    + anim Dog react
    move Sceptre to 0.24,-2.95 in 0.3 ease InQuad
    + sound Thud after 0.2
    move Bone to 0.8,-2.3 in 0.3
    place Dog at -0.6,-3.05 scale -0.6,0.6
    + place Bone at -1.44,-2.3
    walk Girl to 0.8,-3 in 0.4
    + move Dog to -7.2,-3.05 in 2.4 playing walk
    + move Bone to -8.04,-2.3 in 2.4
    move Sceptre to 0.3,-1.8 in 0.3
    place Girl at 0.8,-3 scale 0.8,0.8
    + place Sceptre at 1.3,-1.8
    walk Girl to 1.55,-3 in 0.6
    + move Sceptre by 0.75,0 in 0.6
    move Sceptre to 3.2,-1.45 in 0.5
    + rotate Sceptre to 70 in 0.5
    anim King sit for 0.8 track1 face/happy
    + sound Cheer
    grow Map in 0.5
    + sound Magic
    anim King sit for 1 track1 point
    + cheer Girl
    anim Crow fly-off
    + sound Caw
    move Crow to -7.2,9 in 1.6 playing fly
    + show Feather
    + move Feather to 0.0,2.0 in 1.6 ease OutSine
    + rotate Feather to 40 in 1.6
    anim Girl general/win3

  # Pulling: the dog pulls harder and she lands on her bottom.
  fail Hand
    anim Girl pull for 1.2
    + sound Growl
    + move Dog Sceptre by -0.2,0 in 0.3
    move Dog Sceptre by -0.5,0 in 0.2 ease InQuad
    move Girl by -0.2,0 in 0.01
    anim Girl sit for 0.3
    + show Dust
    + place Dust at 1.15,-3
    + sound Thud
    anim Dog react
    + anim Girl sit for 1 track1 face/sad

  # A ball: the dog fetches it with the sceptre still in its mouth and keeps both.
  fail Ball
    appear Ball in 0.05
    anim Girl throw
    + jump Ball to -4.3,-2.9 height 1.5 in 0.9 after 0.3
    + sound Whoosh after 0.3
    place Dog at -0.6,-3.05 scale -0.6,0.6
    + place Sceptre at -1.44,-2.3
    move Dog to -3.3,-3.05 in 0.9 playing walk speed 1.6
    + move Sceptre to -4.14,-2.3 in 0.9
    anim Dog react
    + move Ball by 0.3,0 in 0.4
    place Dog at -3.3,-3.05 scale 0.6,0.6
    + place Sceptre at -2.46,-2.3
    move Dog to -0.6,-3.05 in 0.9 playing walk speed 1.6
    + move Sceptre to 0.24,-2.3 in 0.9
    anim Dog react
    + sound Growl
    sad Girl
