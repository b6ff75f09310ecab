; move start: the state preparation call
        org     $04255C
        jsr     $01A756.l               ; 04255C
