; Object set-up from the parameter block $21A002 at tile map $0980.
        org     $00D8CC
        move.w  #$0980, d0              ; 00D8CC
        moveq   #16, d1                 ; 00D8D0
        lea     $0021A002.l, a0         ; 00D8D2
        jsr     $6BD2.w                 ; 00D8D8
