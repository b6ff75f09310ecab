; follower effect: freed with its parent's end mark, else placed on the parent
        org     $044BA4
        movea.l 132(a4), a0             ; 044BA4
        btst    #2, 226(a0)             ; 044BA8
        bne.w   $044C08                 ; 044BAE
        jsr     $0001A864.l             ; 044BB2
