; end of the hold release: A4 := A5+$300, its reset call, then D0 := -1
; (the LEA's offset word decodes as BTST D1,D0 when entered at $0039AA)
        org     $0039A8
        lea     $300(a5), a4            ; 0039A8
        bsr.w   $003A20                 ; 0039AC
        nop                             ; 0039B0
        moveq   #-1, d0                 ; 0039B2
        rts                             ; 0039B4
