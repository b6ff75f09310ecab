; new state from the byte table: script pointer, long parameter and entry from three offset tables
        org     $014FE8
        move.b  302(a4), d1             ; 014FE8
        add.l   d1, d0                  ; 014FEC
        adda.l  d0, a0                  ; 014FEE
        move.b  (a0), 303(a4)           ; 014FF0
        moveq   #0, d0                  ; 014FF4
        move.b  (a0), d0                ; 014FF6
        add.w   d0, d0                  ; 014FF8
        lea     $00072BA0.l, a0         ; 014FFA
        moveq   #0, d1                  ; 015000
        move.w  0(a0,d0.w), d1          ; 015002
        add.l   a0, d1                  ; 015006
        move.l  d1, 194(a4)             ; 015008
        lea     $00016AF8.l, a0         ; 01500C
        moveq   #0, d1                  ; 015012
        move.w  0(a0,d0.w), d1          ; 015014
        add.l   a0, d1                  ; 015018
        move.l  d1, 198(a4)             ; 01501A
        clr.l   170(a4)                 ; 01501E
        lea     $0001535C.l, a0         ; 015022
        moveq   #0, d1                  ; 015028
        move.w  0(a0,d0.w), d1          ; 01502A
        add.l   a0, d1                  ; 01502E
        movea.l d1, a0                  ; 015030
        jmp     (a0)                    ; 015032
