; attack with a spawned child; $02DB04 decodes the call's low word and the bit test
        org     $02DB00
        jsr     $12CB0.l               ; 02DB00
        btst    #0, 49(a4)             ; 02DB06
        bne.w   $02DB14                ; 02DB0C
        neg.l   80(a4)                 ; 02DB10
        move.w  210(a4), 114(a4)       ; 02DB14
        move.w  #$FFFF, 120(a4)        ; 02DB1A
        jsr     $4D50.l                ; 02DB20
        move.l  #$0002DB2C, (a4)       ; 02DB26
        tst.b   124(a4)                ; 02DB2C
        bpl.w   $02D980                ; 02DB30
        move.w  #$04B0, d0             ; 02DB34
        jsr     $6AA8.w                ; 02DB38
        andi.b  #$7F, 209(a4)          ; 02DB3C
        andi.b  #$FB, 226(a4)          ; 02DB42
        lea     $2DBEC.l, a0           ; 02DB48
        move.w  44(a4), d1             ; 02DB4E
        addq.w  #8, d1                 ; 02DB52
        move.w  112(a4), d2            ; 02DB54
        move.w  216(a4), d3            ; 02DB58
        move.w  #0, d5                 ; 02DB5C
        move.w  #0, d6                 ; 02DB60
        jsr     $1A7CA.l               ; 02DB64
        andi.b  #$7F, 225(a4)          ; 02DB6A
        move.w  212(a4), 114(a4)       ; 02DB70
        move.w  #$FFFF, 120(a4)        ; 02DB76
        jsr     $4D50.l                ; 02DB7C
        move.l  #$0002DB88, (a4)       ; 02DB82
        tst.b   225(a4)                ; 02DB88
        bpl.w   $02DB9C                ; 02DB8C
        ori.b   #$80, 226(a4)          ; 02DB90
        move.l  #$0002DB9C, (a4)       ; 02DB96
        move.l  80(a4), d0             ; 02DB9C
        add.l   d0, 24(a4)             ; 02DBA0
        jsr     $2F34.l                ; 02DBA4
        bne.w   $02D980                ; 02DBAA
        jsr     $10C04.l               ; 02DBAE
        move.w  #94, 246(a4)           ; 02DBB4
        andi.b  #$7F, 226(a4)          ; 02DBBA
        ori.b   #$80, 209(a4)          ; 02DBC0
        move.w  214(a4), 114(a4)       ; 02DBC6
        move.w  #$FFFF, 120(a4)        ; 02DBCC
        jsr     $4D50.l                ; 02DBD2
