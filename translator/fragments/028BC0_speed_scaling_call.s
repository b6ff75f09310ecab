; handler at $028BC0: call of the speed scaling
        org     $028BC0
        jsr     $01A88C.l               ; 028BC0
