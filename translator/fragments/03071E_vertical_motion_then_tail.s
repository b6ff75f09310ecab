; vertical motion step; the frame tail while still in the air
        org     $03071E
        jsr     $00002F34.l             ; 03071E its low address word reads from $030720 as ORI.B #$34,D0
        bne.w   $02FCB6                 ; 030724
