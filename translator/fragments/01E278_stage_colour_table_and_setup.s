; stage set-up: the colour table that the set-up copies to its work list, then
; the first auxiliary record's object set-up from the block $0738AE
        org     $01E278
        eori.b  #$2E, $A2E(a6)          ; 01E278 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E27E colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E284 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E28A colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E290 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E296 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E29C colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E2A2 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, $A2E(a6)          ; 01E2A8 colour words $0A2E, $002E, $0A2E
        eori.b  #$2E, -1(a6)            ; 01E2AE colour words $0A2E, $002E, end mark $FFFF
        move.w  #$40, d0                ; 01E2B4
        moveq   #20, d1                 ; 01E2B8
        lea     $0738AE.l, a0           ; 01E2BA
        jsr     $6B38.w                 ; 01E2C0
