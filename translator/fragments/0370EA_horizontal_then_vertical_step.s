; x moved by the speed in D0, then the vertical motion step
        org     $0370EA
        add.l   d0, 24(a4)              ; 0370EA
        jsr     $00002F34.l             ; 0370EE
