; sprite crossing the screen to the right at 3.5 per frame from x -200 on row
; 212, random palette group; the task ends past x 400
        org     $05DBC0
        move.w  #49, 114(a4)            ; 05DBC0
        move.w  112(a4), d0             ; 05DBC6
        add.w   d0, d0                  ; 05DBCA
        move.b  d0, 48(a4)              ; 05DBCC
        move.b  #1, 49(a4)              ; 05DBD0
        jsr     $2B2C.w                 ; 05DBD6
        andi.w  #1, d0                  ; 05DBDA
        move.b  d0, 218(a4)             ; 05DBDE
        jsr     $4130.w                 ; 05DBE2
        move.w  #$FFFF, 46(a4)          ; 05DBE6
        move.w  #$FF38, 24(a4)          ; 05DBEC
        move.w  #212, 28(a4)            ; 05DBF2
        move.l  #$00038000, 80(a4)      ; 05DBF8
        move.l  #$0005DC06, (a4)        ; 05DC00
        move.l  80(a4), d0              ; 05DC06
        add.l   d0, 24(a4)              ; 05DC0A
        cmpi.w  #400, 24(a4)            ; 05DC0E
        ble.w   $05DDEE                 ; 05DC14
        jmp     $2C2C.w                 ; 05DC18
