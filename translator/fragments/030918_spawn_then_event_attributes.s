; spawn the child $02FF9C; handler $03093E: at the frame event attributes 11 / 40,
; the event consumed and reaction bit 7 set; at the hold request $0103
        org     $030918
        lea     $02FF9C(pc), a0         ; 030918
        move.w  44(a4), d1              ; 03091C
        addq.w  #8, d1                  ; 030920
        move.w  112(a4), d2             ; 030922
        move.w  194(a4), d3             ; 030926
        move.w  #0, d5                  ; 03092A
        move.w  #0, d6                  ; 03092E
        jsr     $0001A7CA.l             ; 030932
        move.l  #$0003093E, (a4)        ; 030938
        tst.b   125(a4)                 ; 03093E
        bpl.w   $03096A                 ; 030942
        move.b  #11, 264(a4)            ; 030946
        move.b  #40, 239(a4)            ; 03094C
        jsr     $00012CB0.l             ; 030952
        andi.b  #$7F, 125(a4)           ; 030958
        ori.b   #$80, 209(a4)           ; 03095E
        move.l  #$0003096A, (a4)        ; 030964
