; child spawner call
        org     $04D570
        jsr     $00013AE2.l             ; 04D570
