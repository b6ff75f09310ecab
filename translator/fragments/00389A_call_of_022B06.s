; call of $022B06 ahead of the first side record's step at $0038A0
        org     $00389A
        jsr     $022B06.l               ; 00389A
