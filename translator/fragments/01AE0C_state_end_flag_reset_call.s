; shared end of a state: the state-flag reset first
        org     $01AE0C
        jsr     $00011B88.l             ; 01AE0C
