; the string writer call; its low address word reads as BSR.S $0024EA
        org     $0024EC
        jsr     $000061F8.l             ; 0024EC
