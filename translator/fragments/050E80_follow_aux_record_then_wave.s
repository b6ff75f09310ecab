; follow the first aux record, then add the wave table $050ED0 to the 32
; words below the A0 left by $006E4C (words with clear low six bits stay)
        org     $050E80
        move.l  $30C6(a5), 24(a4)       ; 050E80
        move.l  $30CE(a5), 32(a4)       ; 050E86
        move.w  $30DC(a5), 46(a4)       ; 050E8C
        jsr     $769E.w                 ; 050E92 edge tracking
        jsr     $732C.w                 ; 050E96
        jsr     $6E4C.w                 ; 050E9A
        suba.w  #64, a0                 ; 050E9E
        move.w  24(a4), d0              ; 050EA2
        lsr.w   #4, d0                  ; 050EA6
        andi.w  #31, d0                 ; 050EA8
        add.w   d0, d0                  ; 050EAC
        lea     $050ED0(pc,d0.w), a1    ; 050EAE wave table
        moveq   #31, d1                 ; 050EB2
        move.w  (a1)+, d2               ; 050EB4
        move.w  0(a0,d0.w), d3          ; 050EB6
        andi.w  #$3F, d3                ; 050EBA
        beq.s   $050EC4                 ; 050EBE
        add.w   d2, 0(a0,d0.w)          ; 050EC0
        addq.w  #2, d0                  ; 050EC4
        andi.w  #$3E, d0                ; 050EC6
        dbra    d1, $050EB4             ; 050ECA
        rts                             ; 050ECE
