; handler at $02A01A: call of the test on the other record's frame attribute
        org     $02A01A
        jsr     $01A99C.l               ; 02A01A
