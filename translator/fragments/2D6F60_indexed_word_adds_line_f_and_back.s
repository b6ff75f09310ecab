; words read as code: word adds into D4 from A7+$2020 and from A5 indexed by A0, A2, A4 and A6,
; long reads below A0 and a step of D7, then a branch onto a line-F word; behind it a copy, an OR
; and a negate with a branch back to the start
        org     $2D6F60
        add.w   $2020(a7), d4          ; 2D6F60
        add.w   $71(a5,a0.w), d4       ; 2D6F64
        move.l  -(a0), d0              ; 2D6F68
        add.w   $73(a5,a2.w), d4       ; 2D6F6A
        move.l  -(a0), d0              ; 2D6F6E
        add.w   $75(a5,a4.w), d4       ; 2D6F70
        addq.b  #1, d7                 ; 2D6F74
        add.w   $77(a5,a6.w), d4       ; 2D6F76
        move.l  -(a0), d0              ; 2D6F7A
        bra.s   $2D6F88                ; 2D6F7C
        filler  10                     ; 2D6F7E
        .word   $F000                  ; 2D6F88 line F
        filler  4                      ; 2D6F8A
        move.b  d1, d0                 ; 2D6F8E
        ori.b   #$9B, d2               ; 2D6F90
        neg.w   d0                     ; 2D6F94
        bra.s   $2D6F60                ; 2D6F96
