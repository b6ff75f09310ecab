; release of the second side record: A4 := A5+$300, then the reset call
; at $0037F6 (its return at $0037FA ends with D0 := -1)
        org     $0037F0
        lea     $300(a5), a4            ; 0037F0
        nop                             ; 0037F4
