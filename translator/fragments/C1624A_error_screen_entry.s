; error screen for an exception with the short frame: the user stack pointer,
; status word and program counter of the frame and the stack pointer after it
; saved, the two text colours kept and set (white on black), latch 0 selected,
; the fix list unlocked and started with the chosen message block, then the
; hexadecimal dump screen
        org     $C1624A
        lea     $10FF00.l, a0           ; C1624A fix list
        lea     $10F300.l, a5           ; C16250 system variables
        move.l  usp, a3                 ; C16256
        move.l  a3, $A40(a5)            ; C16258
        move.w  (a7)+, $A48(a5)         ; C1625C status word of the frame
        move.l  (a7)+, $A44(a5)         ; C16260 program counter of the frame
        move.l  a7, $A3C(a5)            ; C16264
        clr.w   $A4A(a5)                ; C16268
        lea     $4001E2.l, a1           ; C1626C colours 1 and 2 of palette 15
        move.l  (a1), $A4E(a5)          ; C16272
        move.l  #$0EEE0000, (a1)        ; C16276
        move.b  d0, $3A0001.l           ; C1627C latch 0
        clr.b   $AC2(a5)                ; C16282 fix list unlocked
        lea     $C16DCE.l, a1           ; C16286 message blocks
        move.w  $A4C(a5), d0            ; C1628C
        move.l  0(a1,d0.w), (a0)+       ; C16290
        bsr.w   $C16974                 ; C16294 dump screen
