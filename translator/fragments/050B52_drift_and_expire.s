; moved by both speeds, the lifetime counted down; the task ends once it is
; negative, else the animation step at $050B90
        org     $050B52
        move.l  80(a4), d0              ; 050B52
        add.l   d0, 24(a4)              ; 050B56
        move.l  84(a4), d0              ; 050B5A
        add.l   d0, 28(a4)              ; 050B5E
        subq.w  #1, 210(a4)             ; 050B62
        bpl.s   $050B90                 ; 050B66
        jmp     $2C2C.w                 ; 050B68 task free
        cmpi.b  #$FE, $3182(a5)         ; 050B6C
        beq.w   $050AE6                 ; 050B72
        addq.w  #3, 210(a4)             ; 050B76
        move.b  211(a4), d1             ; 050B7A
        move.l  #$00047000, d0          ; 050B7E
        jsr     $2DD0.w                 ; 050B84
        add.l   194(a4), d0             ; 050B88
        move.l  d0, 28(a4)              ; 050B8C
        jsr     $4D50.w                 ; 050B90 animation step
        jmp     $5152.w                 ; 050B94 display request
