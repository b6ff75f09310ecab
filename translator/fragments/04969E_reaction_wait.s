; waits for the own reaction bit, then the facing bits from the other record
        org     $04969E
        tst.b   209(a4)                 ; 04969E
        bpl.w   $0488B4                 ; 0496A2
        jsr     $0001A966.l             ; 0496A6
