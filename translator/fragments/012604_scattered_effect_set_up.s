; effect object placed at random: action 29 at the parent's parent, then up to
; 63 pixels left or right and 0 to 127 pixels higher; its handler $012484 runs
; the animation until it holds
        org     $012604
        bsr.w   $0126CA                 ; 012604 returns to 012608
        nop                             ; 012608
        jsr     $002B2C.l               ; 01260A returns to 012610
        andi.w  #$003F, d0              ; 012610
        move.w  d0, d1                  ; 012614
        jsr     $002B2C.l               ; 012616 returns to 01261C
        andi.w  #$0001, d0              ; 01261C
        beq.w   $012626                 ; 012620
        neg.w   d1                      ; 012624
        add.w   d1, 24(a4)              ; 012626
        jsr     $002B2C.l               ; 01262A returns to 012630
        andi.w  #$007F, d0              ; 012630
        move.w  d0, d1                  ; 012634
        add.w   d0, 32(a4)              ; 012636
        move.l  #$00012484, (a4)        ; 01263A
        bra.w   $012484                 ; 012640
