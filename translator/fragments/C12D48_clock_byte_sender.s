; Clock-chip data byte: the eight bits of d0.b, lowest first, each sent as
; data alone, data with the clock line high, data alone again (no strobe).
        org     $C12D48
        moveq   #7, d7                  ; C12D48 eight bits
        move.b  d0, d1                  ; C12D4A next bit
        andi.b  #1, d1                  ; C12D4C
        bsr.w   $C12DB0                 ; C12D50 clock lines := d1.b
        ori.b   #2, d1                  ; C12D54 clock high
        bsr.w   $C12DB0                 ; C12D58
        eori.b  #2, d1                  ; C12D5C clock low
        bsr.w   $C12DB0                 ; C12D60
        lsr.b   #1, d0                  ; C12D64
        dbra    d7, $C12D4A             ; C12D66
        rts                             ; C12D6A
