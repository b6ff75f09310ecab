; move start: the state preparation call
        org     $02A26C
        jsr     $01A756.l               ; 02A26C
