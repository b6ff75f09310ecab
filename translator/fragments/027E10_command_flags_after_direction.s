; after the direction away from the other fighter: the direction bits with
; $82 into the decision flags, bit 1 into the direction byte, one pattern
; byte less
        org     $027E10
        move.b  (a6), 372(a4)           ; 027E10
        andi.b  #$0F, 372(a4)           ; 027E14
        ori.b   #$82, 372(a4)           ; 027E1A
        ori.b   #2, (a6)                ; 027E20
        subq.b  #1, 366(a4)             ; 027E24
        rts                             ; 027E28
