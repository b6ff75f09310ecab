; new state from the byte table: script pointer, long parameter and entry from three offset tables
        org     $014FE8
        move.b  302(a4), d1             ; 014FE8
        add.l   d1, d0                  ; 014FEC
        adda.l  d0, a0                  ; 014FEE
        move.b  (a0), 303(a4)           ; 014FF0
        moveq   #0, d0                  ; 014FF4
        move.b  303(a4), d0             ; 014FF6
        add.w   d0, d0                  ; 014FFA
        moveq   #0, d1                  ; 014FFC
        lea     $00072BA0.l, a0         ; 014FFE
        move.w  0(a0,d0.w), d1          ; 015004 the dispatch entry
        add.l   a0, d1                  ; 015008
        move.l  d1, 194(a4)             ; 01500A
        lea     $00016AF8.l, a0         ; 01500E
        moveq   #0, d1                  ; 015014
        move.w  0(a0,d0.w), d1          ; 015016
        add.l   a0, d1                  ; 01501A
        move.l  d1, 198(a4)             ; 01501C
        clr.l   170(a4)                 ; 015020
        lea     $0001535C.l, a0         ; 015024
        moveq   #0, d1                  ; 01502A
        move.w  0(a0,d0.w), d1          ; 01502C
        add.l   a0, d1                  ; 015030
        movea.l d1, a0                  ; 015032
        jmp     (a0)                    ; 015034
