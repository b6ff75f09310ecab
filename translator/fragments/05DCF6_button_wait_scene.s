; button-wait scene: the task system, the scene's sprite strip and the video
; set-up, the auxiliary tasks stopped
        org     $05DCF6
        jsr     $2B54.w                 ; 05DCF6 task system
        jsr     $615E.w                 ; 05DCFA
        jsr     $30E2.w                 ; 05DCFE video set-up
        jsr     $6C70.w                 ; 05DD02 auxiliary tasks stopped
