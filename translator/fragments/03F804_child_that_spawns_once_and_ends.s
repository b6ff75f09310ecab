; child: counts +216 down; until the spawn, on the frame mark (cleared) one
; child at $03F7DC 16 pixels ahead; then the hold wait and the end (the
; parent's flags cleared first when +216 is 0)
        org     $03F804
        subq.w  #1, 216(a4)             ; 03F804
        beq.w   $03F898                 ; 03F808
        move.l  #$0003F812, (a4)        ; 03F80C
        tst.b   125(a4)                 ; 03F812 frame mark
        bpl.w   $03F89E                 ; 03F816
        andi.b  #$7F, 125(a4)           ; 03F81A
        lea     $03F7DC.l, a0           ; 03F820 child handler
        move.w  44(a4), d1              ; 03F826
        addq.w  #8, d1                  ; 03F82A display key + 8
        move.w  112(a4), d2             ; 03F82C action
        move.w  114(a4), d3             ; 03F830 variant
        cmpi.w  #1, 216(a4)             ; 03F834
        bne.s   $03F840                 ; 03F83A
        move.w  $D6(a4), d3             ; 03F83C
        move.w  #$FFF0, d5              ; 03F840 x offset -16
        move.w  #0, d6                  ; 03F844
        jsr     $1A7CA.l                ; 03F848 spawn
