; scene start: task system, fix layer, sprites, layer variables, video mode 11
        org     $00B46C
        jsr     $2B54.w                 ; 00B46C returns to 00B470
        jsr     $615E.w                 ; 00B470 returns to 00B474
        jsr     $C004C8.l               ; 00B474 returns to 00B47A
        move.w  #$0310, $5930(a5)       ; 00B47A
        bclr    #1, $2787(a5)           ; 00B480
        bclr    #1, $2785(a5)           ; 00B486
        move.w  #$3040, $306A(a5)       ; 00B48C
        move.w  #$4940, $306C(a5)       ; 00B492
        move.w  #100, $306E(a5)         ; 00B498
        move.b  #1, $2786(a5)           ; 00B49E
        move.w  #$FF00, $309E(a5)       ; 00B4A4
        move.w  #$FF00, $30A6(a5)       ; 00B4AA
        clr.l   $307E(a5)               ; 00B4B0
        clr.l   $308E(a5)               ; 00B4B4
        moveq   #11, d0                 ; 00B4B8
        jsr     $3C6E.w                 ; 00B4BA returns to 00B4BE
