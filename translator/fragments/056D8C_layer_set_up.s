; background layer set-up: the layer words, layers 0-1 updated, video mode 10,
; palette $0A90, screen origin 0 and the two layer words $FF00
        org     $056D8C
        move.w  #$2480, $306A(a5)       ; 056D8C
        move.w  #$3D80, $306C(a5)       ; 056D92
        move.w  #100, $306E(a5)         ; 056D98
        move.w  #$1180, $3074(a5)       ; 056D9E
        move.w  #$1580, $3076(a5)       ; 056DA4
        move.w  #16, $3078(a5)          ; 056DAA
        andi.b  #$DF, $2784(a5)         ; 056DB0
        move.b  #3, $2786(a5)           ; 056DB6
        move.w  #$000A, d0              ; 056DBC
        jsr     $3C6E.w                 ; 056DC0
        move.w  #$0A90, d1              ; 056DC4
        move.w  #$0070, d2              ; 056DC8
        move.w  #$001F, d3              ; 056DCC
        move.w  #0, ccr                 ; 056DD0
        jsr     $4310.w                 ; 056DD4
        clr.l   $307E(a5)               ; 056DD8
        clr.l   $308E(a5)               ; 056DDC
        move.w  #$FF00, $309E(a5)       ; 056DE0
        move.w  #$FF00, $30A6(a5)       ; 056DE6
        rts                             ; 056DEC
