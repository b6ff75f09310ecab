; move start: the state preparation call
        org     $02FD9C
        jsr     $01A756.l               ; 02FD9C
